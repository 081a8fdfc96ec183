// The player record as any file could hold it: reading never fails but by refusing, and a record it
// accepts is written back and read again unchanged.
#include "engine/core/Log.h"
#include "game/Features/DB/Local/GameDataJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Game::DB::GameDataReadResult read = Game::DB::GameDataJson::Read(text);
    if (!read.record) return 0;
    const Game::DB::GameDataReadResult again = Game::DB::GameDataJson::Read(Game::DB::GameDataJson::Write(*read.record));
    if (again.record != read.record) __builtin_trap();
    return 0;
}
