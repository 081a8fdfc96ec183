/*
 * Animates a single value by reading it through a getter, blending between two ends and writing
 * the result through a setter. Startup settles the ends once, and Render then writes a blend of
 * them each time the base class asks. The free overloads below supply the arithmetic for each
 * value type.
 */
#include "engine/tween/Tweener.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Tweening {

namespace {

template <class V>
V Interpolate(const V& from, const V& to, float eased) {
    return from + (to - from) * eased;
}
int Interpolate(int from, int to, float eased) {
    // Worked in double so that the difference of two distant ints cannot overflow; 0 to 3 at 0.5
    // gives 1.5, which rounds to 2.
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * eased));
}
glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float eased) {
    return glm::normalize(glm::slerp(from, to, eased));
}

template <class V>
V Offset(const V& start, const V& by) {
    return start + by;
}
// With `by` on the right, the turn is about the axes of the start rotation.
glm::quat Offset(const glm::quat& start, const glm::quat& by) { return start * by; }

double Distance(float from, float to) { return std::abs(static_cast<double>(to) - from); }
double Distance(int from, int to) { return std::abs(static_cast<double>(to) - from); }
template <int N>
double Distance(const glm::vec<N, float>& from, const glm::vec<N, float>& to) {
    return glm::length(to - from);
}
double Distance(const glm::quat& from, const glm::quat& to) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out
    // of its domain. A quarter turn has a dot of about 0.7071, an angle of 45 degrees, doubled to
    // 90.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    return glm::degrees(2.0 * std::acos(static_cast<double>(dot)));
}

} // namespace

template <class T>
Tweener<T>::Tweener(ValueGetter<T> getter, ValueSetter<T> setter, const T& end, float duration)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
    this->_duration = Tween::Seconds(duration, "duration");
}

template <class T>
void Tweener<T>::Write(const T& value) {
    if (_setter && this->ObjectsAlive()) _setter(value);
}

template <class T>
Tweener<T>& Tweener<T>::From() {
    if (this->Started() || !_getter || !this->ObjectsAlive()) return *this;
    const T current = _getter();
    _start = _end;
    _end = current;
    _startFixed = true;
    // The end is now an absolute value, so Startup must not add the start to it.
    _relative = false;
    Write(_start);
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::From(const T& start) {
    if (this->Started()) return *this;
    _start = start;
    _startFixed = true;
    Write(_start);
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

template <class T>
void Tweener<T>::Startup() {
    if (!_startFixed && _getter) _start = _getter();
    // Needs the start settled above: a start of 2 and an end of 3 give 5.
    if (_relative) _end = Offset(_start, _end);
}

template <class T>
void Tweener<T>::Render(float eased) {
    Write(Interpolate(_start, _end, eased));
}

template <class T>
double Tweener<T>::Distance() const {
    return Tweening::Distance(_start, _end);
}

// The templates are defined in this source file, so another value type needs its own line here.
template class Tweener<float>;
template class Tweener<int>;
template class Tweener<glm::vec2>;
template class Tweener<glm::vec3>;
template class Tweener<glm::vec4>;
template class Tweener<glm::quat>;

} // namespace Engine::Tweening
