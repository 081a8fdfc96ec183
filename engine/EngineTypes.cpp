/*
 * Fills the caller's type registry with the engine's assets and components, pairing each C++ class
 * with the string that documents use for it. Assets and components go in through separate calls,
 * and the interface's types are added to the same registry by their own function at the end, so
 * one call covers both sets.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/services/desktop/DesktopStoreOverlay.h"
#include "engine/ui/UITypes.h"

namespace Engine {

void RegisterEngineTypes(Serialization::TypeRegistry& types) {
    // The string is what documents are matched by, separate from the C++ name: renaming a class
    // leaves documents readable, but changing its string breaks those that use the old one.
    types.AddAsset<MaterialAsset>("MaterialAsset");
    types.AddAsset<AnimatorControllerAsset>("AnimatorControllerAsset");
    types.AddComponent<MeshRenderer>("MeshRenderer");
    types.AddComponent<LineRenderer>("LineRenderer");
    types.AddComponent<TrailRenderer>("TrailRenderer");
    types.AddComponent<TextRenderer>("TextRenderer");
    types.AddComponent<ParticleRenderer>("ParticleRenderer");
    types.AddComponent<Camera>("Camera");
    types.AddComponent<Rigidbody>("Rigidbody");
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<SphereCollider>("SphereCollider");
    types.AddComponent<CapsuleCollider>("CapsuleCollider");
    // Registered without its Services namespace, so documents use the bare name.
    types.AddComponent<Services::DesktopStoreOverlay>("DesktopStoreOverlay");
    types.AddComponent<ParticleSystem>("ParticleSystem");
    types.AddComponent<Animator>("Animator");
    UI::RegisterUITypes(types);
}

} // namespace Engine
