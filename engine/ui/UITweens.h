#pragma once
#include "engine/render/Color.h"
#include "engine/tween/Tweener.h"

#include <glm/glm.hpp>

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Tweens of the interface's values, made in the tween manager of the element's scene. Each has
/// the component it animates as its target (so killing by that target stops it) and dies silently
/// with it.
namespace Tweens {

/// The anchored position's x (or y) from where it is to `end`.
Tweening::Tweener<float>& AnchorPosX(RectTransform& rect, float end, float duration);
Tweening::Tweener<float>& AnchorPosY(RectTransform& rect, float end, float duration);
/// The rectangle's size from what it is to `end` (each step sets the size with the anchors kept).
Tweening::Tweener<glm::vec2>& Size(RectTransform& rect, glm::vec2 end, float duration);
/// A group's alpha to `end`.
Tweening::Tweener<float>& Fade(CanvasGroup& group, float end, float duration);
/// A graphic's alpha (its colour's) to `end`, and its whole colour to `end`.
Tweening::Tweener<float>& Fade(Graphic& graphic, float end, float duration);
Tweening::Tweener<glm::vec4>& ColorTo(Graphic& graphic, const Color& end, float duration);

} // namespace Tweens

} // namespace Engine::UI
