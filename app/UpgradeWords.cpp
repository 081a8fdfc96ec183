#include "app/UpgradeWords.h"

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WordArguments.h"
#include "engine/core/Scene.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UpgradeSystem/UpgradableBaseBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

namespace App {
namespace {

using Outcome = ScriptDriver::Outcome;
using Game::UpgradeSystem::UpgradeManager;
using Game::UpgradeSystem::UpgradeResult;

constexpr float kMaxBankMultiplier = 100.0f;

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

Game::CurrencySystem::CoinManager* Coins(Engine::Scene& scene) {
    auto* coins = scene.FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true);
    return coins ? coins->GetCoinManager() : nullptr;
}

Outcome Print(std::ostream& out, const std::string& what, UpgradeResult result) {
    out << what << ": " << ResultName(result) << '\n';
    return {};
}

Outcome TrapWord(GameSession& session, const std::vector<std::string>& args, std::ostream& out, bool unlock) {
    const char* usage = unlock ? "unlock trap I" : "upgrade trap I";
    const auto index = args.size() == 2 && args[0] == "trap" ? ParseArgument<int>(args[1]) : std::nullopt;
    if (!index) return {std::string("expected ") + usage};
    std::string error;
    auto* adapter = session.TrapUpgrades().Adapter(session.GetScene(), *index, error);
    if (!adapter) return {error};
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
    if (!args.empty() && args[0] == "trap") return TrapWord(session, args, out, false);
    if (args.size() != 1 || (args[0] != "base" && args[0] != "energy"))
        return {"expected upgrade trap I, upgrade base or upgrade energy"};
    Engine::Scene& scene = session.GetScene();
    auto* coins = Coins(scene);
    if (!coins) return {"there is no coin system in the scene"};
    UpgradeResult result = UpgradeResult::Error;
    // Built afresh, as the upgrade screen builds its cards: the saved level is applied first.
    if (args[0] == "base") {
        auto* base = scene.FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>(true);
        if (!base) return {"there is no base in the scene"};
        Game::UpgradeSystem::UpgradableBaseBehaviour adapter(*base, *coins);
        UpgradeManager::TryUpgrade(adapter, result);
    } else {
        auto* energy = scene.FindObjectOfType<Game::Features::EnergySystem::EnergyManager>(true);
        if (!energy) return {"there is no energy supply in the scene"};
        Game::UpgradeSystem::UpgradableEnergyBehaviour adapter(*energy, *coins);
        UpgradeManager::TryUpgrade(adapter, result);
    }
    return Print(out, "upgrade " + args[0], result);
}

// As the level's result panel does: the collected coins become gold, and the record is saved.
Outcome Bank(GameSession& session, const std::vector<std::string>& args, std::ostream& out) {
    const auto times = args.empty() ? std::optional<float>(1.0f) : ParseBounded(args[0], 0.0f, kMaxBankMultiplier);
    if (args.size() > 1 || !times) return {"bank takes at most a multiplier from 0 to 100, e.g. bank 2"};
    Engine::Scene& scene = session.GetScene();
    auto* coins = Coins(scene);
    auto* localDB = scene.FindObjectOfType<Game::DB::LocalDB>(true);
    if (!coins || !localDB) return {"there is no coin system or record in the scene"};
    const int collected = coins->TemporaryCoins();
    coins->ConvertCoinsTemporaryToPermanent(*times);
    const bool saved = localDB->SaveGameData();
    out << "bank: " << collected << " collected, gold now " << localDB->GameData()->GoldCoins
        << (saved ? ", saved" : ", not saved") << '\n';
    return {};
}

} // namespace

TrapUpgradeDesk::TrapUpgradeDesk() = default;
TrapUpgradeDesk::~TrapUpgradeDesk() = default;

Game::UpgradeSystem::UpgradableTrapBehaviour* TrapUpgradeDesk::Adapter(Engine::Scene& scene, int index, std::string& error) {
    auto* manager = scene.FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>(true);
    auto* energy = scene.FindObjectOfType<Game::Features::EnergySystem::EnergyManager>(true);
    auto* coins = Coins(scene);
    const auto* traps = manager ? manager->TrapBehaviour() : nullptr;
    if (!traps || !energy || !coins) {
        error = "no level with traps, energy and coins is loaded";
        return nullptr;
    }
    if (*traps != _traps) {
        _traps = *traps;
        _adapters.clear();
        for (const auto& trap : _traps)
            _adapters.push_back(trap ? std::make_unique<Game::UpgradeSystem::UpgradableTrapBehaviour>(*trap, *coins, *energy)
                                     : nullptr);
    }
    if (index < 0 || index >= static_cast<int>(_adapters.size()) || !_adapters[static_cast<std::size_t>(index)]) {
        error = "the level has no trap " + std::to_string(index) + " (it has " + std::to_string(_adapters.size()) + ")";
        return nullptr;
    }
    return _adapters[static_cast<std::size_t>(index)].get();
}

void AddUpgradeWords(ScriptDriver& driver) {
    driver.AddWord("unlock", "unlock trap I", Unlock);
    driver.AddWord("upgrade", "upgrade trap I | upgrade base | upgrade energy", Upgrade);
    driver.AddWord("bank", "bank [MULTIPLIER]", Bank);
}

} // namespace App
