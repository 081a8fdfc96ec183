/*
 * Builds the asset database on the first request and hands out the same instance until
 * ForgetGameAssets deletes it. InstantiateTemplate goes through GameAssets too, so it can be the
 * call that triggers the load. One static pointer holds the state, with null meaning that nothing
 * is loaded.
 */
#include "game/GameAssets.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetsFolder.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/GameTypes.h"

namespace Game {

namespace {

// Kept for the whole process on purpose: assets outlive every scene, and tearing them down among
// other statics at exit would gain nothing.
Engine::Serialization::AssetDatabase*& Loaded() {
    static Engine::Serialization::AssetDatabase* database = nullptr;
    return database;
}

} // namespace

Engine::Serialization::AssetDatabase& GameAssets() {
    Engine::Serialization::AssetDatabase*& database = Loaded();
    if (!database) {
        RegisterGameTypes();
        database = new Engine::Serialization::AssetDatabase(Engine::Serialization::TypeRegistry::Global());
        // A refused document does not stop the load: its error is logged and the database is kept
        // and returned.
        for (const auto& error : database->LoadFolder(Engine::IO::LocateAssetsFolder()))
            Engine::Log::Error(error.Line());
        for (const auto& warning : database->Warnings()) Engine::Log::Warning(warning.Line());
    }
    return *database;
}

void ForgetGameAssets() {
    delete Loaded();
    // Null makes the next GameAssets() load again; calling this twice is harmless, since deleting
    // null does nothing.
    Loaded() = nullptr;
}

Engine::GameObject* InstantiateTemplate(Engine::Scene& scene, std::string_view path, Engine::GameObject* parent) {
    const auto* document = GameAssets().FindTemplate(path);
    if (!document) {
        Engine::Log::Error("The scene needs the template \"" + std::string(path) + "\", which was not loaded.");
        return nullptr;
    }
    return &Engine::Serialization::Instantiate(*document, scene, parent ? &parent->GetTransform() : nullptr);
}

} // namespace Game
