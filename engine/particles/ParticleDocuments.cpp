/*
 * Lists the document fields of the particle types and converts RandomRange values to and from
 * JSON. The Describe functions tie each field name to a member and give the bounds a single number
 * can carry; rules for ranged values sit in a separate check, since they concern two numbers. A
 * ParticleSystem exposes its settings as one nested field.
 */
#include "engine/particles/ParticleDocuments.h"

#include "engine/particles/ParticleSystem.h"

namespace Engine {

// Zero is allowed for both: a burst may come right at the start, and may have no particles.
void Describe(Serialization::TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Min(0);
    type.Field("count", &ParticleBurst::count).Min(0);
}

void Describe(Serialization::TypeBuilder<ParticleShape>& type) {
    type.Field("type", &ParticleShape::type);
    type.Field("radius", &ParticleShape::radius).Min(0);
    type.Field("angle", &ParticleShape::angle).Min(0).Max(90);
}

void Describe(Serialization::TypeBuilder<ParticleSettings>& type) {
    // The bounds are those the system would otherwise correct when it wakes, so a slip is caught
    // by the check instead of a warning at run time.
    type.Field("duration", &ParticleSettings::duration).Min(0.05);
    type.Field("looping", &ParticleSettings::looping);
    type.Field("rateOverTime", &ParticleSettings::rateOverTime).Min(0);
    type.Field("bursts", &ParticleSettings::bursts);
    type.Field("startLifetime", &ParticleSettings::startLifetime);
    type.Field("startSpeed", &ParticleSettings::startSpeed);
    type.Field("startSize", &ParticleSettings::startSize);
    type.Field("startColor", &ParticleSettings::startColor);
    type.Field("gravityModifier", &ParticleSettings::gravityModifier);
    type.Field("shape", &ParticleSettings::shape);
    type.Field("colorOverLifetime", &ParticleSettings::colorOverLifetime);
    type.Field("simulationSpace", &ParticleSettings::simulationSpace);
    type.Field("maxParticles", &ParticleSettings::maxParticles).Min(0);
    type.Field("playOnAwake", &ParticleSettings::playOnAwake);
    type.Field("stopAction", &ParticleSettings::stopAction);
    // Both ends of a range are tested, so "startLifetime": [0, 0.5] is refused for its lower end.
    // A size of 0 passes while a lifetime of 0 does not. The negated comparison also refuses NaN.
    type.Check([](const ParticleSettings& settings) -> std::string {
        if (!(settings.startLifetime.min > 0.0f && settings.startLifetime.max > 0.0f))
            return "startLifetime must be above 0";
        if (settings.startSize.min < 0.0f || settings.startSize.max < 0.0f) return "startSize must not be negative";
        return {};
    });
}

void ParticleSystem::Describe(Serialization::TypeBuilder<ParticleSystem>& type) {
    type.Field("settings", &ParticleSystem::_settings);
}

} // namespace Engine

namespace Engine::Serialization {

// The array form needs exactly two numbers, so [1], [1, 2, 3] and [1, "2"] are all reported as
// errors. In that case `value` is left as it was.
void Codec<RandomRange>::Decode(const Json& json, RandomRange& value, DecodeContext& context) {
    if (json.is_number()) {
        value = RandomRange(json.get<float>());
        return;
    }
    if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number()) {
        value = RandomRange(json[0].get<float>(), json[1].get<float>());
        return;
    }
    context.Error("expected a number or [lowest, highest], got " + DescribeValue(json));
}

Json Codec<RandomRange>::Encode(const RandomRange& value) {
    // Equal ends are written in the short form, so a range authored as [2, 2] comes back as 2.
    if (value.min == value.max) return FloatToJson(value.min);
    return Json::array({FloatToJson(value.min), FloatToJson(value.max)});
}

} // namespace Engine::Serialization
