#include "game/GeneralComponents/HealthBarShader.h"

#include "engine/render/Material.h"
#include "tests/engine/render/OffscreenScene.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Engine;
using namespace Game::GeneralComponents;

namespace {

const Color kFill{1, 0, 0, 1};
const Color kBackground{0, 0, 1, 1};
const Color kBorder{0, 0, 0, 1};

// A bar whose parts have plain colours: red fill, blue background, a black border a tenth of
// its height, no wave and no low-health pulse unless a case asks.
std::unique_ptr<Material> PlainBar(float health) {
    auto m = std::make_unique<Material>(HealthBarShader());
    m->SetFloat(Shader::PropertyToID("_healthNormalized"), health);
    m->SetColor(Shader::PropertyToID("_fillColor"), kFill);
    m->SetColor(Shader::PropertyToID("_backgroundColor"), kBackground);
    m->SetColor(Shader::PropertyToID("_borderColor"), kBorder);
    m->SetFloat(Shader::PropertyToID("_borderWidth"), 0.1f);
    m->SetFloat(Shader::PropertyToID("_waveAmp"), 0.0f);
    m->SetFloat(Shader::PropertyToID("_lowLifeThreshold"), 0.0f);
    return m;
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << where;
}

TEST(HealthBarShader, IsFoundByItsNameAndDeclaresEveryPropertyItIsDrivenBy) {
    const Shader* shader = &HealthBarShader();
    EXPECT_EQ(Shader::Find("CustomShaders/HealthBar"), shader);
    for (const char* name : {"_healthNormalized", "_lowLifeThreshold", "_waveAmp", "_waveFreq", "_waveSpeed", "_fillColor",
                             "_backgroundColor", "_borderWidth", "_borderColor", "_shape"})
        EXPECT_TRUE(shader->HasProperty(Shader::PropertyToID(name))) << name;
    EXPECT_EQ(shader->Blend(), BlendMode::Alpha);
}

struct ShapeCase {
    const char* keyword; // null: no shape keyword
    float aspect;
    glm::vec2 uv;
    Color expected;
};

TEST(HealthBarShader, EachShapeKeywordCutsItsOutlineWithABorderInside) {
    const Color clear = Color::Clear();
    const ShapeCase cases[] = {
        // A long bar, half full: fill on the left, background on the right, border at the edges.
        {"_SHAPE_BOX", 4.0f, {0.25f, 0.5f}, kFill},
        {"_SHAPE_BOX", 4.0f, {0.75f, 0.5f}, kBackground},
        {"_SHAPE_BOX", 4.0f, {0.01f, 0.01f}, kBorder},
        {"_SHAPE_BOX", 4.0f, {0.5f, 0.95f}, kBorder},
        {nullptr, 4.0f, {0.01f, 0.01f}, kBorder}, // no keyword: the plain rectangle
        // Rounded ends: the rectangle's corners are outside.
        {"_SHAPE_CIRCLE", 4.0f, {0.01f, 0.01f}, clear},
        {"_SHAPE_CIRCLE", 4.0f, {0.25f, 0.5f}, kFill},
        {"_SHAPE_CIRCLE", 4.0f, {0.75f, 0.02f}, kBorder},
        // A square bar: a disc, and a diamond that leaves more of the corners out.
        {"_SHAPE_CIRCLE", 1.0f, {0.2f, 0.25f}, kFill},
        {"_SHAPE_RHOMBUS", 1.0f, {0.2f, 0.25f}, clear},
        {"_SHAPE_RHOMBUS", 1.0f, {0.3f, 0.3f}, kBorder},
        {"_SHAPE_RHOMBUS", 1.0f, {0.2f, 0.5f}, kFill},
        {"_SHAPE_RHOMBUS", 1.0f, {0.5f, 0.97f}, kBorder},
        {"_SHAPE_BOX", 1.0f, {0.2f, 0.25f}, kFill},
    };
    for (const ShapeCase& c : cases) {
        auto bar = PlainBar(0.5f);
        if (c.keyword) bar->EnableKeyword(c.keyword);
        ExpectColor(ShadeHealthBar(*bar, {c.uv, c.aspect, 0.0f}), c.expected,
                    std::string(c.keyword ? c.keyword : "no keyword") + " aspect " + std::to_string(c.aspect) + " at " +
                        std::to_string(c.uv.x) + "," + std::to_string(c.uv.y));
    }
}

struct FillCase {
    const char* name;
    float health;
    float waveAmp;
    float lowLife;
    float time;
    glm::vec2 uv;
    Color expected;
};

TEST(HealthBarShader, TheFillFollowsHealthWaveAndLowHealthPulse) {
    const float pulseTop = std::numbers::pi_v<float> / 16.0f; // sin(8 t) = 1
    const FillCase cases[] = {
        {"over full shows full", 1.3f, 0, 0, 0, {0.97f, 0.5f}, kFill},
        {"below empty shows empty", -0.2f, 0, 0, 0, {0.03f, 0.5f}, kBackground},
        {"empty ignores the wave", 0.0f, 0.2f, 0, 0, {0.05f, 0.25f}, kBackground},
        {"the wave pushes the edge out", 0.5f, 0.1f, 0, 0, {0.55f, 0.25f}, kFill},
        {"and pulls it back", 0.5f, 0.1f, 0, 0, {0.45f, 0.75f}, kBackground},
        {"low health pulses towards white", 0.3f, 0, 0.5f, 0, {0.1f, 0.5f}, {1, 0.175f, 0.175f, 1}},
        {"at the pulse's peak", 0.3f, 0, 0.5f, pulseTop, {0.1f, 0.5f}, {1, 0.35f, 0.35f, 1}},
        {"the threshold itself pulses", 0.5f, 0, 0.5f, 0, {0.1f, 0.5f}, {1, 0.175f, 0.175f, 1}},
        {"above it no pulse", 0.6f, 0, 0.5f, pulseTop, {0.1f, 0.5f}, kFill},
    };
    for (const FillCase& c : cases) {
        auto bar = PlainBar(c.health);
        bar->SetFloat(Shader::PropertyToID("_waveAmp"), c.waveAmp);
        bar->SetFloat(Shader::PropertyToID("_waveFreq"), 1.0f);
        bar->SetFloat(Shader::PropertyToID("_waveSpeed"), 0.0f);
        bar->SetFloat(Shader::PropertyToID("_lowLifeThreshold"), c.lowLife);
        ExpectColor(ShadeHealthBar(*bar, {c.uv, 4.0f, c.time}), c.expected, c.name);
    }
}

// The bar drawn in the world: painted per pixel over a quad facing the camera.
class HealthBarDrawn : public RenderTest::OffscreenScene {};

TEST_F(HealthBarDrawn, AQuarterFullBarShowsFillThenBackgroundAcrossTheFrame) {
    auto bar = PlainBar(0.25f);
    bar->SetFloat(Shader::PropertyToID("_borderWidth"), 0.0f);
    Place(PrimitiveType::Quad, *bar, {0, 0, 4}, {2, 1, 1});
    const Image picture = Draw();
    // The quad spans x from -1 to 1 at depth 4: pixels 10 to 80 of the frame's 90.
    EXPECT_TRUE(RenderTest::Near(picture.At(16, 80), {255, 0, 0, 255})); // u about 0.09
    EXPECT_TRUE(RenderTest::Near(picture.At(60, 80), {0, 0, 255, 255})); // u about 0.72
    EXPECT_TRUE(RenderTest::Near(picture.At(45, 20), kBackground));        // above the bar
    EXPECT_TRUE(RenderTest::Near(picture.At(5, 80), kBackground));         // beside it
}

} // namespace
