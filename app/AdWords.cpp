/*
 * Checks the one argument of the script word `ad`, maps it to a video ending and leaves that with
 * the scene's ad mediation; no frame runs here, so the word goes before the step that shows the
 * video.
 */
#include "app/AdWords.h"

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopAdOverlay.h"

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;
using Ending = Engine::Services::DesktopAdMediation::VideoEnding;

Outcome Ad(GameSession& session, const std::vector<std::string>& args, std::ostream&) {
    if (args.size() != 1) return {"ad takes how the next rewarded video ends: reward, close or fail"};
    Ending ending = Ending::Watched;
    if (args[0] == "close")
        ending = Ending::Closed;
    else if (args[0] == "fail")
        ending = Ending::DisplayFailed;
    else if (args[0] != "reward")
        return {"\"" + args[0] + "\" is not reward, close or fail"};
    // Looked up after the argument is checked, so an unknown ending is reported even in a scene
    // without the overlay.
    auto* overlay = session.GetScene().FindObjectOfType<Engine::Services::DesktopAdOverlay>(true);
    if (!overlay) return {"the scene has no ad simulator"};
    overlay->Mediation().SetNextVideoEnding(ending);
    return {};
}

} // namespace

void AddAdWords(ScriptDriver& driver) { driver.AddWord("ad", "ad reward|close|fail", Ad); }

} // namespace App
