#pragma once
#include <string_view>

namespace Engine {
class GameObject;
class Scene;
namespace Serialization {
class AssetDatabase;
}
} // namespace Engine

namespace Game {

/// The game's authored documents, read once from the assets folder the first time they are asked
/// for and shared for the rest of the run. Every refused document is logged with its file and field.
Engine::Serialization::AssetDatabase& GameAssets();

/// Drops the documents read, so that the next GameAssets() reads the assets folder afresh: a
/// process that plays one game after another (the tests) starts each from the shipped assets, as
/// a new run would. Nothing made from them may still be alive.
void ForgetGameAssets();

/// Makes an instance of the template at `path` (under the assets folder) at the root of `scene`,
/// or under `parent` at the template's own placement; null, with an error naming the path, when
/// there is no such template.
Engine::GameObject* InstantiateTemplate(Engine::Scene& scene, std::string_view path, Engine::GameObject* parent = nullptr);

} // namespace Game
