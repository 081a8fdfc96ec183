// lane-defence: the game in a window, or headless under a script.
#include "app/AdWords.h"
#include "app/BattleWords.h"
#include "app/CheckAssets.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ProcessClock.h"
#include "app/RenderWords.h"
#include "app/ScriptDriver.h"
#include "app/StoreWords.h"
#include "app/UIWords.h"
#include "app/UpgradeWords.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"
#include "engine/io/AssetsFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "game/GameTypes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

// The script named on the command line, or standard input; null (with a message) when unreadable.
std::istream* OpenScript(const App::Options& options, std::ifstream& file) {
    if (!options.scriptPath) return &std::cin;
    file.open(*options.scriptPath);
    if (!file) {
        std::cerr << "lane-defence: cannot read the script " << *options.scriptPath << "\n";
        return nullptr;
    }
    return &file;
}

int RunScript(App::GameSession& session, std::istream& script) {
    App::ScriptDriver driver(session, std::cout, std::cerr);
    App::AddRenderWords(driver);
    App::AddBattleWords(driver);
    App::AddUpgradeWords(driver);
    App::AddUIWords(driver);
    App::AddAdWords(driver);
    App::AddStoreWords(driver);
    return driver.Run(script);
}

int RunHeadless(const App::Options& options) {
    // No window and no speakers: SDL's dummy drivers, unless the caller chose others.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::ifstream file;
    std::istream* script = OpenScript(options, file);
    if (!script) return 2;
    App::GameSession session;
    return RunScript(session, *script);
}

// Waits out the rest of the frame begun at `start`, so the game runs at its target frame rate.
void Pace(App::GameSession& session, double start) {
    const int fps = session.GetScene().GetTime().TargetFrameRate();
    if (fps > 0) Engine::Window::SleepSeconds(1.0 / fps - (Engine::Window::Now() - start));
}

int RunWindowed(const App::Options& options) {
    std::ifstream file;
    std::istream* script = options.scriptPath ? OpenScript(options, file) : nullptr;
    if (options.scriptPath && !script) return 2;
    std::string error;
    auto window = Engine::Window::Open("Lane Defence", 540, 960, error);
    if (!window) {
        std::cerr << "lane-defence: cannot open a window (" << error << ").\n"
                  << "With no display, run it with --headless and a script (see --help).\n";
        return 1;
    }
    App::GameSession session;
    session.GetScene().System<Engine::RenderSystem>().SetTarget(&window->Target());
    window->ShowDebugConsole(Engine::Debug::DebugConsole::Instance());
    auto& keyboard = session.GetScene().System<Engine::Keyboard>();
    auto& pointers = session.GetScene().System<Engine::Pointers>();
    if (script) {
        // The script's frames are shown as they run, at the game's pace; closing the window ends
        // the script as `quit` would.
        bool open = true;
        session.SetFramePresenter([&] {
            const double start = Engine::Window::Now();
            open = open && window->PumpEvents(keyboard, pointers);
            window->Present();
            Pace(session, start);
            return open;
        });
        const int status = RunScript(session, *script);
        session.Shutdown();
        return status;
    }
    double last = Engine::Window::Now();
    while (window->PumpEvents(keyboard, pointers)) {
        const double now = Engine::Window::Now();
        session.Tick(static_cast<float>(now - last));
        last = now;
        window->Present();
        Pace(session, now);
    }
    session.Shutdown();
    return 0;
}

// Makes the data folder and locks it for the run; false when another game holds it. A folder that
// cannot be made or locked is reported and the run goes on (its saves report their own failures).
bool ClaimDataFolder(std::unique_ptr<Engine::IO::DataFolderLock>& lock) {
    const std::filesystem::path data = Engine::IO::DataFolder::Path();
    if (const Engine::IO::IoResult made = Engine::IO::DataFolder::Ensure(); !made.Ok()) {
        std::cerr << "lane-defence: the data folder " << data.string() << " cannot be made (" << made.Message()
                  << "); nothing can be saved this run.\n";
        return true;
    }
    lock = std::make_unique<Engine::IO::DataFolderLock>(data);
    switch (lock->GetStatus()) {
    case Engine::IO::DataFolderLock::Status::InUse:
        std::cerr << "lane-defence: the data folder " << data.string()
                  << " is in use by another lane-defence; close that one first, or give this one another --data-dir.\n";
        return false;
    case Engine::IO::DataFolderLock::Status::Failed:
        std::cerr << "lane-defence: the data folder cannot be locked (" << lock->Problem()
                  << "); a second game on it would race this one.\n";
        return true;
    case Engine::IO::DataFolderLock::Status::Held:
        // No one else writes here now: a temporary file is what an interrupted save left.
        Engine::IO::Files::DeleteTemporaryLeftovers(data);
        return true;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    App::ProcessStart();
    std::string error;
    const auto options = App::ParseCommandLine({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "lane-defence: " << error << "\n" << App::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << App::Usage();
        return 0;
    }
    Game::RegisterGameTypes();
    if (options->checkAssets) {
        const std::string folder =
            options->checkAssets->empty() ? Engine::IO::LocateAssetsFolder().string() : *options->checkAssets;
        return App::RunCheckAssets(folder, std::cout, std::cerr);
    }
    if (options->dataDir) Engine::IO::DataFolder::SetPath(*options->dataDir);
    std::unique_ptr<Engine::IO::DataFolderLock> lock;
    if (!ClaimDataFolder(lock)) return App::kDataFolderInUseStatus;
    return options->headless ? RunHeadless(*options) : RunWindowed(*options);
}
