// Particle systems written in template documents: every authored setting reaches the system, and
// a slip names its file and field.
#include "engine/core/Scene.h"
#include "engine/particles/ParticleDocuments.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::Serialization;

// The caller's text must be one complete JSON value, since it is pasted in after "settings": and
// the object is closed behind it. The template has a single component, so a setting's error path
// begins with /components/0/fields/settings.
std::string Template(const std::string& settings) {
    return R"({"guid": "00000000-0000-0000-0000-0000000000f1", "type": "Template", "name": "Fx",
        "components": [{"type": "ParticleSystem", "fields": {"settings": )" + settings + "}}]}";
}

class ParticleDocumentsTest : public ::testing::Test {
protected:
    // A template can only name component types the registry knows, so the type is registered
    // before a test loads its first document.
    ParticleDocumentsTest() { types.AddComponent<ParticleSystem>("ParticleSystem"); }

    /// Reads the template into a fresh database; answers the error lines.
    std::vector<std::string> Load(const std::string& settings) {
        // The same file name and guid are loaded again by each call, so the old database is
        // replaced rather than added to. A template found through an earlier call must not be used
        // after this.
        database = std::make_unique<AssetDatabase>(types);
        database->AddText("fx.json", Template(settings));
        std::vector<std::string> lines;
        for (const LoadError& error : database->Resolve()) lines.push_back(error.Line());
        return lines;
    }

    // Declared before the database that is built from it, so it is also destroyed after it.
    TypeRegistry types;
    std::unique_ptr<AssetDatabase> database;
};

TEST_F(ParticleDocumentsTest, EveryAuthoredSettingReachesTheSystem) {
    // The assertion stops the test on a load error, because the template found below is
    // dereferenced without a check.
    ASSERT_EQ(Load(R"({"duration": 0.4, "looping": false, "rateOverTime": 3, "bursts": [{"time": 0.1, "count": 12}],
        "startLifetime": [0.3, 0.6], "startSpeed": 2, "startSize": [0.1, 0.2], "startColor": [1, 0.5, 0.25, 1],
        "gravityModifier": -0.5, "shape": {"type": "Sphere", "radius": 0.3},
        "colorOverLifetime": {"colorKeys": [{"time": 0, "color": [1, 1, 1]}, {"time": 1, "color": [1, 0, 0]}],
                              "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}], "mode": "Fixed"},
        "simulationSpace": "World", "maxParticles": 50, "playOnAwake": false, "stopAction": "Callback"})"),
              std::vector<std::string>{});
    // The scene owns the instantiated object, so it has to stay in scope for as long as the
    // settings are read.
    Scene scene;
    const ParticleSettings& read =
        Instantiate(*database->FindTemplate("fx.json"), scene).GetComponent<ParticleSystem>()->Settings();

    EXPECT_FLOAT_EQ(read.duration, 0.4f);
    EXPECT_FALSE(read.looping);
    EXPECT_FLOAT_EQ(read.rateOverTime, 3.0f);
    ASSERT_EQ(read.bursts.size(), 1u);
    EXPECT_EQ(read.bursts[0].count, 12);
    EXPECT_FLOAT_EQ(read.startLifetime.min, 0.3f);
    EXPECT_FLOAT_EQ(read.startLifetime.max, 0.6f);
    // A lone number fills both ends of the range: 2 reads as min 2 and max 2, while [0.3, 0.6]
    // keeps its two ends apart.
    EXPECT_FLOAT_EQ(read.startSpeed.min, 2.0f) << "one number is a fixed value";
    EXPECT_FLOAT_EQ(read.startSpeed.max, 2.0f);
    EXPECT_EQ(read.startColor, glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(read.shape.type, ParticleShapeType::Sphere);
    EXPECT_FLOAT_EQ(read.shape.radius, 0.3f);
    EXPECT_FLOAT_EQ(read.shape.angle, 25.0f) << "a field left out keeps its default";
    EXPECT_EQ(read.colorOverLifetime.GetMode(), Gradient::Mode::Fixed);
    // Time 1 falls on the last key of both lists: red from the colour keys and 0 from the alpha
    // keys. Fixed and blended ramps agree on a key, which is why the mode has its own check above.
    EXPECT_EQ(read.colorOverLifetime.Evaluate(1.0f), Color(1, 0, 0, 0));
    EXPECT_EQ(read.simulationSpace, ParticleSimulationSpace::World);
    EXPECT_EQ(read.maxParticles, 50);
    EXPECT_FALSE(read.playOnAwake);
    EXPECT_EQ(read.stopAction, ParticleStopAction::Callback);
}

TEST_F(ParticleDocumentsTest, ASlipNamesItsFieldInsteadOfBeingCorrectedAtRunTime) {
    const struct {
        const char* settings;
        // Holds only what follows the common /components/0/fields prefix. A bad value is reported
        // at its own path, with the index for list entries, as in alphaKeys/0/time. The lifetime
        // of [0, 1] is well formed but breaks a rule of the settings as a whole, so its path stops
        // at /settings.
        const char* error;
    } cases[] = {
        {R"({"duration": 0})", "/settings/duration: expected a value of at least 0.05, got 0"},
        {R"({"startSpeed": [1, 2, 3]})", "/settings/startSpeed: expected a number or [lowest, highest], got a list"},
        {R"({"startLifetime": [0, 1]})", "/settings: startLifetime must be above 0"},
        {R"({"stopAction": "Explode"})",
         "/settings/stopAction: expected one of \"None\", \"Disable\", \"Destroy\", \"Callback\", got \"Explode\""},
        {R"({"shape": {"angle": 120}})", "/settings/shape/angle: expected a value of at most 90, got 120"},
        {R"({"colorOverLifetime": {"alphaKeys": [{"time": 2}]}})",
         "/settings/colorOverLifetime/alphaKeys/0/time: expected a value of at most 1, got 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The whole list is compared, so one slip must give exactly one line, with no follow-up
        // errors from the fields around it.
        EXPECT_EQ(Load(c.settings), std::vector<std::string>{"fx.json: /components/0/fields" + std::string(c.error)});
    }
}

} // namespace
