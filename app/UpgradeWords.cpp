/*
 * Script words for purchases and for the payout at a level's end. A purchase goes from checked
 * arguments to the upgrade panel, from the panel to an adapter, and from the adapter to
 * UpgradeManager, whose verdict is printed by name. The payout skips the panel and works on the
 * coin manager and the local record. A returned message means the word could not be tried and
 * nothing was changed; a refused purchase, such as one with too few coins, is an ordinary printed
 * result.
 */
#include "app/UpgradeWords.h"

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WordArguments.h"
#include "engine/core/Scene.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Upgrade/UpgradePanel.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;
using Game::UpgradeSystem::UpgradeManager;
using Game::UpgradeSystem::UpgradeResult;

// Bank's error message spells this limit out as 100, so the two must change together.
constexpr float kMaxBankMultiplier = 100.0f;

// The switch has no default, which lets a compiler warn about an enumerator added later; until it
// gets a case it prints as "?".
const char* ResultName(UpgradeResult result) {
    switch (result) {
    case UpgradeResult::Success: return "Success";
    case UpgradeResult::InsufficientCoins: return "InsufficientCoins";
    case UpgradeResult::InsufficientEnergy: return "InsufficientEnergy";
    case UpgradeResult::LevelMaxed: return "LevelMaxed";
    case UpgradeResult::Error: return "Error";
    }
    return "?";
}

// Null either when the scene has no coin system or when that system has no manager to give; Bank
// treats both alike.
Game::CurrencySystem::CoinManager* Coins(Engine::Scene& scene) {
    auto* coins = scene.FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true);
    return coins ? coins->GetCoinManager() : nullptr;
}

// The upgrade screen, whose adapters every word buys through, as its cards do.
Game::UISystem::UpgradePanel* Panel(Engine::Scene& scene) {
    return scene.FindObjectOfType<Game::UISystem::UpgradePanel>(true);
}

// The Outcome is empty whatever the result, so a refused purchase does not come back as a message.
Outcome Print(std::ostream& out, const std::string& what, UpgradeResult result) {
    out << what << ": " << ResultName(result) << '\n';
    return {};
}

Outcome TrapWord(GameSession& session, const std::vector<std::string>& args, std::ostream& out, bool unlock) {
    const char* usage = unlock ? "unlock trap I" : "upgrade trap I";
    // The size test comes first and guards both indexings. `unlock trap 2` gives 2 and `unlock
    // trap 2x` gives nothing; a negative number parses, and its range is left to TrapUpgradable.
    const auto index = args.size() == 2 && args[0] == "trap" ? ParseArgument<int>(args[1]) : std::nullopt;
    if (!index) return {std::string("expected ") + usage};
    auto* panel = Panel(session.GetScene());
    if (!panel) return {"there is no upgrade screen in the scene"};
    auto* adapter = panel->TrapUpgradable(*index);
    if (!adapter) return {"the level loaded has no trap " + args[1]};
    // Starting from Error means a call that left `result` alone could not be printed as a success.
    UpgradeResult result = UpgradeResult::Error;
    if (unlock)
        UpgradeManager::TryUnlock(*adapter, result);
    else
        UpgradeManager::TryUpgrade(*adapter, result);
    return Print(out, std::string(unlock ? "unlock trap " : "upgrade trap ") + args[1], result);
}

Outcome Unlock(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    return TrapWord(session, args, out, true);
}

Outcome Upgrade(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    // Traps go first because they alone take a second argument; the test below insists on exactly
    // one.
    if (!args.empty() && args[0] == "trap") return TrapWord(session, args, out, false);
    if (args.size() != 1 || (args[0] != "base" && args[0] != "energy"))
        return {"expected upgrade trap I, upgrade base or upgrade energy"};
    auto* panel = Panel(session.GetScene());
    if (!panel) return {"there is no upgrade screen in the scene"};
    UpgradeResult result = UpgradeResult::Error;
    if (args[0] == "base") {
        auto* adapter = panel->BaseUpgradable();
        if (!adapter) return {"no level with a base is loaded"};
        UpgradeManager::TryUpgrade(*adapter, result);
    } else {
        auto* adapter = panel->EnergyUpgradable();
        if (!adapter) return {"no level with an energy supply is loaded"};
        UpgradeManager::TryUpgrade(*adapter, result);
    }
    return Print(out, "upgrade " + args[0], result);
}

// As the level's result panel does: the collected coins become gold, and the record is saved.
Outcome Bank(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    // With no argument the multiplier is 1. Both ends are allowed, so `bank 0` is accepted, while
    // `bank 101` yields nothing and is refused below.
    const auto times = args.empty() ? std::optional<float>(1.0f) : ParseBounded(args[0], 0.0f, kMaxBankMultiplier);
    if (args.size() > 1 || !times) return {"bank takes at most a multiplier from 0 to 100, e.g. bank 2"};
    Engine::Scene& scene = session.GetScene();
    auto* coins = Coins(scene);
    auto* localDB = scene.FindObjectOfType<Game::DB::LocalDB>(true);
    if (!coins || !localDB) return {"there is no coin system or record in the scene"};
    // Read before the conversion, which works on these same coins. The printed count is the one
    // before multiplying: 40 coins under `bank 2` still read as 40 collected.
    const int collected = coins->TemporaryCoins();
    coins->ConvertCoinsTemporaryToPermanent(*times);
    // Saving follows the conversion so that the record written holds the new gold. A failed save
    // does not undo the conversion; it only changes the ending of the printed line.
    const bool saved = localDB->SaveGameData();
    out << "bank: " << collected << " collected, gold now " << localDB->GameData()->GoldCoins
        << (saved ? ", saved" : ", not saved") << '\n';
    return {};
}

} // namespace

void AddUpgradeWords(ScriptDriver& driver) {
    driver.AddWord("unlock", "unlock trap I", Unlock);
    driver.AddWord("upgrade", "upgrade trap I | upgrade base | upgrade energy", Upgrade);
    driver.AddWord("bank", "bank [MULTIPLIER]", Bank);
}

} // namespace App
