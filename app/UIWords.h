#pragma once

namespace App {
class ScriptDriver;

/// Words that meet the interface as a finger would, through the same pointer path and hit test:
/// `click NAME` taps the centre of the active element so named and says what the tap hit, or
/// plainly why it would not press it (missing, hidden, off the screen, covered, not
/// interactable: results, not script errors); `tap X Y` taps a point in canvas units from the
/// screen's top-left (the 1080 x 1920 reference of a portrait phone); `ui` prints one line of
/// JSON listing what a player sees: each element's name, kind, rectangle (same units),
/// interactable flag (buttons) and text.
void AddUIWords(ScriptDriver& driver);

} // namespace App
