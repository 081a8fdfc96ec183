/*
 * Lets a script decide how a purchase in the desktop store ends: the handler finds the store
 * behind the scene's overlay, prints which purchase is meant and passes the decision on.
 */
#include "app/StoreWords.h"

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "engine/services/desktop/DesktopStoreOverlay.h"

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;

Outcome Store(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 1 || (args[0] != "complete" && args[0] != "fail")) return {"expected store complete or store fail"};
    const auto* overlay = session.GetScene().FindObjectOfType<Engine::Services::DesktopStoreOverlay>(true);
    Engine::Services::DesktopStore* store = overlay ? overlay->Store() : nullptr;
    if (!store) return {"there is no desktop store in the scene"};
    const bool complete = args[0] == "complete";
    const std::string ending = complete ? "completes" : "fails";
    // Read before DecideNext, so the message speaks of the purchase that was waiting when the word
    // ran; with none waiting the decision is announced for the next one.
    if (const auto& pending = store->Pending())
        out << "store: the waiting purchase of \"" << pending->id << "\" " << ending << "\n";
    else
        out << "store: the next purchase " << ending << "\n";
    store->DecideNext(complete);
    return {};
}

} // namespace

void AddStoreWords(ScriptDriver& driver) { driver.AddWord("store", "store complete|fail", Store); }

} // namespace App
