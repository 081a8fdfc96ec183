#pragma once

namespace App {
class ScriptDriver;

/// `ad reward|close|fail`: how the next rewarded video the game shows ends, so a script reaches
/// every outcome: watched to its end (its reward, then its close), closed early (no reward), or
/// failing to show. Without it a video plays out its countdown and is watched.
void AddAdWords(ScriptDriver& driver);

} // namespace App
