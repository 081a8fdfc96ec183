#pragma once
// How particle systems are written in documents. A system's component:
//
//     {"type": "ParticleSystem", "fields": {"settings": {
//         "duration": 0.4, "looping": false, "rateOverTime": 0, "bursts": [{"time": 0, "count": 20}],
//         "startLifetime": [0.3, 0.6], "startSpeed": [2, 4], "startSize": 0.2, "startColor": [1, 1, 1, 1],
//         "gravityModifier": 0.5, "shape": {"type": "Sphere", "radius": 0.2},
//         "colorOverLifetime": {"alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}]},
//         "simulationSpace": "World", "maxParticles": 100, "playOnAwake": false, "stopAction": "Callback"}}}
//
// A ranged value ("startLifetime", "startSpeed", "startSize") is one number or [lowest, highest].
// A field left out keeps the default of ParticleSettings.
#include "engine/particles/ParticleSettings.h"
#include "engine/render/GradientCodec.h"
#include "engine/serialization/TypeBuilder.h"

#include <array>

namespace Engine {

inline auto DescribeEnum(ParticleShapeType) {
    using Serialization::EnumName;
    return std::array{EnumName{"Point", ParticleShapeType::Point}, EnumName{"Sphere", ParticleShapeType::Sphere},
                      EnumName{"Cone", ParticleShapeType::Cone}};
}
inline auto DescribeEnum(ParticleSimulationSpace) {
    using Serialization::EnumName;
    return std::array{EnumName{"Local", ParticleSimulationSpace::Local},
                      EnumName{"World", ParticleSimulationSpace::World}};
}
inline auto DescribeEnum(ParticleStopAction) {
    using Serialization::EnumName;
    return std::array{EnumName{"None", ParticleStopAction::None}, EnumName{"Disable", ParticleStopAction::Disable},
                      EnumName{"Destroy", ParticleStopAction::Destroy},
                      EnumName{"Callback", ParticleStopAction::Callback}};
}

void Describe(Serialization::TypeBuilder<ParticleBurst>& type);
void Describe(Serialization::TypeBuilder<ParticleShape>& type);
void Describe(Serialization::TypeBuilder<ParticleSettings>& type);

} // namespace Engine

namespace Engine::Serialization {

/// A value drawn per particle: one number, or [lowest, highest].
template <>
struct Codec<RandomRange> {
    static std::string Kind() { return "number or [lowest, highest]"; }
    static void Decode(const Json& json, RandomRange& value, DecodeContext& context);
    static Json Encode(const RandomRange& value);
};

} // namespace Engine::Serialization
