#pragma once

namespace App {
class ScriptDriver;

/// The driver's first words, kept stable for tests and bug reports:
/// `frames N`, `seconds S`, `event NAME [ARGS...]`, `key K`, `state`, `quit`.
void AddBuiltinWords(ScriptDriver& driver);
} // namespace App
