#pragma once

namespace App {
class ScriptDriver;

/// Words for watching and steering a battle from a script:
/// `trace EVENT...` prints each raise of the events named ("event WaveLoad 0");
/// `until EVENT[,EVENT...] [MAX_SECONDS]` runs frames until one of the events is raised (600 s at
/// most by default); `damage all N` deals N damage to every live enemy, as a trap would;
/// `timing` prints the simulated and wall seconds so far, the time from process start to the end
/// of the first frame and the peak memory, as JSON.
void AddBattleWords(ScriptDriver& driver);

} // namespace App
