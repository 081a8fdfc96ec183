// A document under assets/ as any file could hold it, read and resolved with every type the game
// registers: refused with its errors, or accepted, never a crash.
#include "engine/core/Log.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/GameTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Game::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::LogCapture quiet;
    Engine::Serialization::AssetDatabase database(Engine::Serialization::TypeRegistry::Global());
    database.AddText("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    database.Resolve();
    return 0;
}
