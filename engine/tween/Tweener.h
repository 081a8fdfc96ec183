#pragma once
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Tweening {

template <class T>
using ValueGetter = std::function<T()>;
template <class T>
using ValueSetter = std::function<void(const T&)>;

/// A tween of one value reached through a getter and a setter: from the value the getter gives
/// when the tween starts (after its delay) to an end value. Made for float, int (rounded to the
/// nearest), glm::vec2, glm::vec3, glm::vec4 and glm::quat (the shortest turn).
///
/// The getter and setter are called only while the tween's target and linked object live; a
/// getter or setter that reaches into an object should have that object as target or link.
template <class T>
class Tweener final : public TweenOptions<Tweener<T>> {
public:
    Tweener(ValueGetter<T> getter, ValueSetter<T> setter, const T& end, float duration);

    /// Plays from the end value back to the value the getter gives now, which becomes the end;
    /// the end value is set at once. Relative is ignored.
    Tweener& From();
    /// Sets `start` at once and plays from it (instead of the value read when the tween starts).
    Tweener& From(const T& start);
    /// The end value is an offset from the start value (for rotations: a turn applied after it).
    Tweener& SetRelative(bool relative = true);

    /// The value it plays from: fixed by From, else read when it starts.
    const T& StartValue() const { return _start; }
    /// The value it plays to (an offset from the start until a relative tween starts).
    const T& EndValue() const { return _end; }

private:
    void Startup() override;
    void Render(float eased) override;
    double Distance() const override;
    void Write(const T& value);

    ValueGetter<T> _getter;
    ValueSetter<T> _setter;
    T _start{};
    T _end;
    bool _startFixed = false;
    bool _relative = false;
};

extern template class Tweener<float>;
extern template class Tweener<int>;
extern template class Tweener<glm::vec2>;
extern template class Tweener<glm::vec3>;
extern template class Tweener<glm::vec4>;
extern template class Tweener<glm::quat>;

} // namespace Engine::Tweening
