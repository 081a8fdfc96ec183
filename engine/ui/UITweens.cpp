/*
 * Starts tweens that carry one value of an interface component from where it stands to a given
 * end. Each public function passes Make a small getter and setter; Make wraps them around a
 * handle, has the TweenManager of the component's scene create the tweener, and sets the component
 * as its target and link. Callers get the tweener back by reference and can configure it further.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::Tweens {

namespace {

// The getter and setter reach the component through a handle, so even a stray call is safe.
template <class T, class C, class Get, class Set>
Tweening::Tweener<T>& Make(C& component, Get get, Set set, const T& end, float duration) {
    // Both lambdas copy this handle instead of capturing `component`, a reference that would
    // dangle once the object is destroyed.
    const Ref<C> ref(component);
    // With the component gone this yields a value-initialised T, which is 0 for a float.
    auto getter = [ref, get]() -> T {
        C* c = ref.Get();
        return c ? get(*c) : T{};
    };
    auto setter = [ref, set](const T& value) {
        if (C* c = ref.Get()) set(*c, value);
    };
    // The scene expression depends on C, so `template` must precede each templated call for `<` to
    // open its arguments.
    return component.GetScene()
        .template System<Tweening::TweenManager>()
        .template Create<Tweening::Tweener<T>>(std::move(getter), std::move(setter), end, duration)
        .SetTarget(component)
        .SetLink(component);
}

glm::vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color FromVec4(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

} // namespace

Tweening::Tweener<float>& AnchorPosX(RectTransform& rect, float end, float duration) {
    return Make<float>(rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
                       [](RectTransform& r, const float& x) { r.SetAnchoredPositionX(x); }, end, duration);
}

Tweening::Tweener<float>& AnchorPosY(RectTransform& rect, float end, float duration) {
    return Make<float>(rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
                       [](RectTransform& r, const float& y) { r.SetAnchoredPositionY(y); }, end, duration);
}

Tweening::Tweener<glm::vec2>& Size(RectTransform& rect, glm::vec2 end, float duration) {
    return Make<glm::vec2>(rect, [](RectTransform& r) { return r.Size(); },
                           [](RectTransform& r, const glm::vec2& size) { r.SetSize(size); }, end, duration);
}

Tweening::Tweener<float>& Fade(CanvasGroup& group, float end, float duration) {
    return Make<float>(group, [](CanvasGroup& g) { return g.Alpha(); },
                       [](CanvasGroup& g, const float& alpha) { g.SetAlpha(alpha); }, end, duration);
}

Tweening::Tweener<float>& Fade(Graphic& graphic, float end, float duration) {
    return Make<float>(graphic, [](Graphic& g) { return g.GetColor().a; },
                       [](Graphic& g, const float& alpha) { g.SetAlpha(alpha); }, end, duration);
}

// Alpha is part of the colour set here, so a Fade running on the same graphic competes with this
// tween: with alpha ends of 0 and 1, the setter called last decides.
Tweening::Tweener<glm::vec4>& ColorTo(Graphic& graphic, const Color& end, float duration) {
    return Make<glm::vec4>(graphic, [](Graphic& g) { return ToVec4(g.GetColor()); },
                           [](Graphic& g, const glm::vec4& c) { g.SetColor(FromVec4(c)); }, ToVec4(end), duration);
}

} // namespace Engine::UI::Tweens
