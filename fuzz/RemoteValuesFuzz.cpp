// The remote-values file as any server could send it: read as the desktop service reads it, then
// each value offered to the container field of its name, as start-up does.
#include "engine/core/Log.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/services/desktop/DesktopRemoteConfig.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteValue.h"
#include "game/GameTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Game::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Game::CorvaneSDK::Firebase::RemoteDataContainer;
    const Engine::LogCapture quiet;
    const auto values = Engine::Services::DesktopRemoteConfig::ParseValues(
        std::string_view(reinterpret_cast<const char*>(data), size), "remote-config.json");
    if (!values) return 0;
    RemoteDataContainer container;
    for (const Engine::Serialization::FieldInfo& field : Engine::Serialization::TypeOf<RemoteDataContainer>().fields)
        if (const auto value = values->find(field.name); value != values->end())
            Game::CorvaneSDK::Firebase::AssignRemoteValue(field, &container, value->second);
    return 0;
}
