#pragma once

namespace App {
class ScriptDriver;

/// `store complete|fail`: how a purchase in the desktop store ends, as the player's answer on its
/// confirm sheet would end it: the purchase waiting for an answer, or else the next one to come.
/// Each word answers one purchase.
void AddStoreWords(ScriptDriver& driver);

} // namespace App
