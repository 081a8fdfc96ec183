#pragma once
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <glm/glm.hpp>
#include <utility>

// Tweens of values the caller reaches through a getter and a setter: free values, colours, and
// the rectangles of the interface (anchored position, size), which plug in their own accessors.
// Give each the object it reaches into as target or link, so it dies with it.
namespace Engine::Tweening {

/// A value from what `getter` gives at the start to `end`; T is float, int, glm::vec2, glm::vec3,
/// glm::vec4 or glm::quat.
template <class T>
Tweener<T>& To(TweenManager& tweens, ValueGetter<T> getter, ValueSetter<T> setter, const T& end, float duration) {
    return tweens.Create<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
}

/// One component (`index`) of a vector value to `end`. Each step reads the whole vector afresh and
/// writes back only that component, so the others stay as whatever else sets them.
template <class V>
Tweener<float>& ComponentTo(TweenManager& tweens, ValueGetter<V> getter, ValueSetter<V> setter, int index, float end,
                            float duration) {
    auto read = [getter, index]() { return getter()[index]; };
    auto write = [getter, setter = std::move(setter), index](const float& value) {
        V vector = getter();
        vector[index] = value;
        setter(vector);
    };
    return To<float>(tweens, std::move(read), std::move(write), end, duration);
}

/// A colour (RGBA, 0 to 1) to `end`.
inline Tweener<glm::vec4>& Color(TweenManager& tweens, ValueGetter<glm::vec4> getter, ValueSetter<glm::vec4> setter,
                                 const glm::vec4& end, float duration) {
    return To<glm::vec4>(tweens, std::move(getter), std::move(setter), end, duration);
}

/// Only the alpha of a colour to `endAlpha`.
inline Tweener<float>& Fade(TweenManager& tweens, ValueGetter<glm::vec4> getter, ValueSetter<glm::vec4> setter,
                            float endAlpha, float duration) {
    return ComponentTo<glm::vec4>(tweens, std::move(getter), std::move(setter), 3, endAlpha, duration);
}

/// A rectangle's anchored position to `end`.
inline Tweener<glm::vec2>& AnchorPos(TweenManager& tweens, ValueGetter<glm::vec2> getter,
                                     ValueSetter<glm::vec2> setter, const glm::vec2& end, float duration) {
    return To<glm::vec2>(tweens, std::move(getter), std::move(setter), end, duration);
}

/// Only the x of a rectangle's anchored position to `endX`.
inline Tweener<float>& AnchorPosX(TweenManager& tweens, ValueGetter<glm::vec2> getter, ValueSetter<glm::vec2> setter,
                                  float endX, float duration) {
    return ComponentTo<glm::vec2>(tweens, std::move(getter), std::move(setter), 0, endX, duration);
}

/// Only the y of a rectangle's anchored position to `endY`.
inline Tweener<float>& AnchorPosY(TweenManager& tweens, ValueGetter<glm::vec2> getter, ValueSetter<glm::vec2> setter,
                                  float endY, float duration) {
    return ComponentTo<glm::vec2>(tweens, std::move(getter), std::move(setter), 1, endY, duration);
}

/// A rectangle's size to `end`.
inline Tweener<glm::vec2>& Size(TweenManager& tweens, ValueGetter<glm::vec2> getter, ValueSetter<glm::vec2> setter,
                                const glm::vec2& end, float duration) {
    return To<glm::vec2>(tweens, std::move(getter), std::move(setter), end, duration);
}

} // namespace Engine::Tweening
