/*
 * Loads the authored defaults and logs each load error, even when an asset was still produced.
 * Without an asset it makes a default container, so callers get a non-null pointer either way.
 */
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/AuthoredAsset.h"

namespace Game::CorvaneSDK::Firebase {

std::shared_ptr<RemoteDataContainer> RemoteDataContainer::LoadAuthored(const std::filesystem::path& file) {
    AuthoredAsset<RemoteDataContainer> read = LoadAuthoredAsset<RemoteDataContainer>(file);
    for (const Engine::Serialization::LoadError& error : read.errors) Engine::Log::Error(error.Line());
    if (read.asset) return read.asset;
    Engine::Log::Error(file.string() + ": refused; the remote values start empty.");
    return std::make_shared<RemoteDataContainer>();
}

} // namespace Game::CorvaneSDK::Firebase
