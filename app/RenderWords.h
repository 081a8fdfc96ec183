#pragma once

namespace App {
class ScriptDriver;

/// The driver's drawing words: `screenshot PATH` writes the scene as it stands as a PNG (drawn
/// offscreen when the run is headless).
void AddRenderWords(ScriptDriver& driver);
} // namespace App
