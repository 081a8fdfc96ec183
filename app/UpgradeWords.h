#pragma once

namespace App {
class ScriptDriver;

/// Words that buy through the adapters the upgrade screen's cards hold, as the cards do, each
/// printing the result: `unlock trap I` (gold), `upgrade trap I` (energy, during a level),
/// `upgrade base`, `upgrade energy` (gold, between levels); I counts the level's traps from 0.
/// `bank [MULTIPLIER]` turns the level's collected coins into gold and saves the record, as the
/// level's result panel does, and says whether the save landed.
void AddUpgradeWords(ScriptDriver& driver);

} // namespace App
