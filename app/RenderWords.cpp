/*
 * Adds the command that saves a picture of the scene through the render system. It runs no frame,
 * so the picture shows what the last frame left.
 */
#include "app/RenderWords.h"

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "engine/render/RenderSystem.h"

namespace App {
namespace {

ScriptDriver::Outcome Screenshot(GameSession& session, const std::vector<std::string>& args, std::ostream&) {
    if (args.size() != 1) return {"screenshot takes one path"};
    std::string error;
    // The engine fills error on failure; the path is put before it.
    if (!session.GetScene().System<Engine::RenderSystem>().SaveScreenshot(args[0], error))
        return {"cannot save a screenshot to " + args[0] + ": " + error};
    return {};
}

} // namespace

void AddRenderWords(ScriptDriver& driver) { driver.AddWord("screenshot", "screenshot PATH", Screenshot); }

} // namespace App
