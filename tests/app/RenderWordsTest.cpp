/*
 * Feeds short scripts to a driver that knows the render words and checks what the screenshot word
 * leaves behind: a PNG of the camera's default pixel size, or exit code 2 and a message on the
 * error stream. Each run gets a fresh session and driver, while the output streams belong to the
 * fixture and gather text over successive runs.
 */
#include "app/GameSession.h"
#include "app/RenderWords.h"
#include "app/ScriptDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "tests/support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class ScreenshotWord : public TestSupport::GameSceneTest {
protected:
    int Run(const std::string& script) {
        App::GameSession session;
        App::ScriptDriver driver(session, out, err);
        App::AddRenderWords(driver);
        std::istringstream in(script);
        return driver.Run(in);
    }
    std::ostringstream out, err;
};

TEST_F(ScreenshotWord, AHeadlessRunWritesThePhoneFrame) {
    const auto file = data / "shot.png";
    ASSERT_EQ(Run("frames 2\nscreenshot " + file.string() + "\n"), 0) << err.str();
    std::string error;
    const auto picture = Engine::Image::LoadPng(file, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), Engine::Camera::kDefaultPixelSize.x);
    EXPECT_EQ(picture->Height(), Engine::Camera::kDefaultPixelSize.y);
}

TEST_F(ScreenshotWord, AnUnwritablePathOrAMissingPathIsNamed) {
    // A plain file stands where the parent folder should be, so nothing can be created below it.
    data.Write("file", "");
    const std::string bad = (data / "file" / "shot.png").string();
    EXPECT_EQ(Run("screenshot " + bad + "\n"), 2);
    EXPECT_NE(err.str().find("script line 1: cannot save a screenshot to " + bad + ": "), std::string::npos) << err.str();
    // The first failure's text is dropped so that it cannot count for the second run.
    err.str("");
    EXPECT_EQ(Run("screenshot\n"), 2);
    EXPECT_NE(err.str().find("screenshot takes one path (usage: screenshot PATH)"), std::string::npos) << err.str();
}

} // namespace
