// A trap's progress file (the richest record: a text, a level and a switch) as any file could hold it.
#include "engine/core/Log.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/TrapSystem/SerializableTrapData.h"
#include "game/GameTypes.h"
#include "game/GeneralComponents/ProgressRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Game::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Game::Features::TrapSystem::Src::SerializableTrapData;
    const Engine::LogCapture quiet;
    SerializableTrapData record;
    DecodeProgressRecord(std::string_view(reinterpret_cast<const char*>(data), size), "Traps/fuzz.json",
                         Engine::Serialization::TypeOf<SerializableTrapData>(), &record);
    return 0;
}
