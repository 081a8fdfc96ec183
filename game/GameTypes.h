#pragma once

namespace Game {

/// Makes the game's components and data assets known to the serialization layer by the names
/// documents use. Runs once, before any document is loaded or checked.
void RegisterGameTypes();

} // namespace Game
