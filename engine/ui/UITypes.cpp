/*
 * Fills the type registry it is handed with the interface's types, each paired with a string name,
 * and keeps no state of its own.
 */
#include "engine/ui/UITypes.h"

#include "engine/serialization/TypeBuilder.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"

namespace Engine::UI {

// The strings are separate from the class names: renaming a class leaves them as they are, while
// changing a string changes the name that documents must use. A new component needs its own line
// here to be registered with the rest.
void RegisterUITypes(Serialization::TypeRegistry& types) {
    types.AddAsset<Sprite>("Sprite");
    types.AddComponent<RectTransform>("RectTransform");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasScaler>("CanvasScaler");
    // No include above bears this type's name; its declaration comes in through one of the other
    // headers.
    types.AddComponent<GraphicRaycaster>("GraphicRaycaster");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<Image>("Image");
    types.AddComponent<Button>("Button");
    types.AddComponent<RectMask2D>("RectMask2D");
    types.AddComponent<Text>("Text");
    types.AddComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.AddComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.AddComponent<LayoutElement>("LayoutElement");
    types.AddComponent<ContentSizeFitter>("ContentSizeFitter");
    types.AddComponent<UIParticleBurst>("UIParticleBurst");
    types.AddComponent<ShineEffect>("ShineEffect");
}

} // namespace Engine::UI
