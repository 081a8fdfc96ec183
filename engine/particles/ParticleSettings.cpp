/*
 * Brings authored particle settings into ranges the simulation can run with, changing the caller's
 * struct in place rather than rejecting it as a whole. SanitizeParticleSettings walks the limited
 * fields and hands them to a Corrector, whose checks all end in Replace, the one place that logs
 * and writes. A field within its range is left untouched and logs nothing.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace Engine {
namespace {

// Shorter cycles or lives than this are taken for authoring slips; it also bounds the number of
// emission cycles one long frame can run through.
constexpr float kShortestSeconds = 0.05f;

/// Logs and applies one correction.
class Corrector {
public:
    explicit Corrector(std::string_view owner) : _owner(owner) {}

    template <class T>
    void Replace(T& value, T replacement, std::string_view field, std::string_view rule) {
        std::ostringstream message;
        // The warning quotes the old value, so it is built before the assignment.
        message << "Particle system \"" << _owner << "\": " << field << " " << rule << " (was " << value
                << "); using " << replacement << ".";
        Log::Warning(message.str());
        value = replacement;
    }
    // Both arguments fix T, so the bound must have the field's own type: 0.0f for a float, 0 for
    // an int.
    template <class T>
    void AtLeast(T& value, T lowest, std::string_view field) {
        if (value < lowest) Replace(value, lowest, field, "must not be negative");
    }
    void Positive(float& value, std::string_view field) {
        // The negated comparison catches NaN too: 0, -1 and NaN become 0.05, while 0.01 is kept.
        if (!(value > 0.0f)) Replace(value, kShortestSeconds, field, "must be above 0");
    }

private:
    // A view, not a copy: the owner's name must outlive the corrector.
    std::string_view _owner;
};

} // namespace

void SanitizeParticleSettings(ParticleSettings& settings, std::string_view owner) {
    Corrector fix(owner);
    if (!(settings.duration >= kShortestSeconds))
        fix.Replace(settings.duration, kShortestSeconds, "duration", "must be at least 0.05 s");
    fix.AtLeast(settings.rateOverTime, 0.0f, "rateOverTime");
    for (std::size_t i = 0; i < settings.bursts.size(); ++i) {
        const std::string at = "bursts[" + std::to_string(i) + "]";
        fix.AtLeast(settings.bursts[i].time, 0.0f, at + ".time");
        fix.AtLeast(settings.bursts[i].count, 0, at + ".count");
    }
    fix.Positive(settings.startLifetime.min, "startLifetime.min");
    fix.Positive(settings.startLifetime.max, "startLifetime.max");
    fix.AtLeast(settings.startSize.min, 0.0f, "startSize.min");
    fix.AtLeast(settings.startSize.max, 0.0f, "startSize.max");
    fix.AtLeast(settings.maxParticles, 0, "maxParticles");
    fix.AtLeast(settings.shape.radius, 0.0f, "shape.radius");
    if (settings.shape.angle < 0.0f || settings.shape.angle > 90.0f)
        fix.Replace(settings.shape.angle, std::clamp(settings.shape.angle, 0.0f, 90.0f), "shape.angle",
                    "must be within 0..90 degrees");
}

} // namespace Engine
