#pragma once
// A small authored world for level and wave tests: one enemy kind on a template with a body, an
// environment with a spawn point, waves, levels, ages and the ages list, all as inline documents
// in a database of their own.
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Guid.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/support/GuidText.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

/// A numbered GUID (see GuidText), quoted for a document.
inline std::string Quoted(int guid) { return "\"" + GuidText(guid) + "\""; }

inline std::string QuotedList(const std::vector<int>& guids) {
    std::string list = "[";
    for (std::size_t i = 0; i < guids.size(); ++i) list += (i ? ", " : "") + Quoted(guids[i]);
    return list + "]";
}

class LevelDocuments {
public:
    /// GUIDs of the documents every world has.
    static constexpr int kEnemyTemplate = 900;
    static constexpr int kEnemyData = 901;
    static constexpr int kEnvironment = 902;

    /// `enemyHealth` and `zSpeed` shape the one enemy kind.
    explicit LevelDocuments(float enemyHealth = 10.0f, float zSpeed = 2.0f) {
        Game::RegisterGameTypes();
        database = std::make_unique<Engine::Serialization::AssetDatabase>(Engine::Serialization::TypeRegistry::Global());
        Add("enemies/walker.json", R"({"guid": )" + Quoted(kEnemyTemplate) + R"(, "type": "Template", "name": "Walker",
  "components": [
    {"type": "EnemyBehaviour", "fields": {"Rigidbody": "Walker", "HealthData": {"Health": )" + std::to_string(enemyHealth) + R"(}, "Gold": 2}},
    {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
    {"type": "BoxCollider", "fields": {"size": [0.8, 1.6, 0.8], "center": [0, 0.8, 0]}}]})");
        Add("enemies/walker-data.json", R"({"guid": )" + Quoted(kEnemyData) + R"(, "type": "EnemyData", "fields": {
  "Prefab": )" + Quoted(kEnemyTemplate) + R"(, "MovementData": {"ZSpeed": )" + std::to_string(zSpeed) + R"(},
  "RotationData": {"SmoothingValue": 5}, "Name": "Walker", "EditorColor": [1, 0, 0, 1]}})");
        Add("environments/lane.json", R"({"guid": )" + Quoted(kEnvironment) + R"(, "type": "Template", "name": "Environment",
  "components": [{"type": "GameEnvironment", "fields": {"EnemySpawnPoint": "Environment/SpawnPoint", "HealthbarParent": "Environment/Anchor"}}],
  "children": [{"name": "SpawnPoint", "transform": {"position": [0, 0.5, 0]}}, {"name": "Anchor", "transform": {"position": [0, 4, 40]}}]})");
    }

    void Add(const std::string& path, const std::string& text) { database->AddText(path, text); }

    /// A wave of rows of `rowSizes` walkers, `delay` seconds after each row.
    void AddWave(int guid, const std::vector<int>& rowSizes, float delay = 0.2f, float startDelay = 0.25f) {
        std::string rows = "[";
        std::string delays = "[";
        for (std::size_t r = 0; r < rowSizes.size(); ++r) {
            std::string elements = "[";
            for (int e = 0; e < rowSizes[r]; ++e)
                elements += std::string(e ? ", " : "") + R"({"Transform": )" + Quoted(kEnemyData) + R"(, "Col": )" + std::to_string(e) + "}";
            rows += std::string(r ? ", " : "") + R"({"Row": )" + std::to_string(r) + R"(, "WaveElements": )" + elements + "]}";
            delays += std::string(r ? ", " : "") + std::to_string(delay);
        }
        Add("waves/" + std::to_string(guid) + ".json", R"({"guid": )" + Quoted(guid) + R"(, "type": "Wave", "fields": {
  "_startDelay": )" + std::to_string(startDelay) + R"(, "delayPerRow": )" + delays + R"(], "WaveElementGroups": )" + rows + "]}}");
    }
    void AddLevel(int guid, const std::vector<int>& waves) {
        Add("levels/" + std::to_string(guid) + ".json", R"({"guid": )" + Quoted(guid) + R"(, "type": "Level", "fields": {
  "Environment": )" + Quoted(kEnvironment) + R"(, "Waves": )" + QuotedList(waves) + "}}");
    }
    void AddAge(int guid, const std::vector<int>& levels) {
        Add("ages/" + std::to_string(guid) + ".json",
            R"({"guid": )" + Quoted(guid) + R"(, "type": "Timeline", "fields": {"Levels": )" + QuotedList(levels) + R"(, "Name": "Age"}})");
    }
    /// The ages list template, "ages.json".
    void AddAgesList(int guid, const std::vector<int>& ages) {
        Add("ages.json", R"({"guid": )" + Quoted(guid) + R"(, "type": "Template", "name": "Ages",
  "components": [{"type": "TimelineManager", "fields": {"_timelines": )" + QuotedList(ages) + "}}]}");
    }

    /// Resolves what was added; the error lines, empty when all was accepted.
    std::vector<std::string> Resolve() {
        std::vector<std::string> lines;
        for (const auto& error : database->Resolve()) lines.push_back(error.Line());
        return lines;
    }
    template <class T>
    T* Find(int guid) const {
        return database->Find<T>(*Engine::Serialization::Guid::Parse(GuidText(guid)));
    }

    std::unique_ptr<Engine::Serialization::AssetDatabase> database;
};

} // namespace TestSupport
