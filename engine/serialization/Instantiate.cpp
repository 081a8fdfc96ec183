#include "engine/serialization/Instantiate.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/ObjectDocument.h"
#include "engine/serialization/TypeRegistry.h"

namespace Engine::Serialization {
namespace {

/// Holds a scene's load open until Close, so that no hook runs before every object and field is in
/// place; should making them fail, the load is still closed on the way out.
class LoadScope {
public:
    explicit LoadScope(Scene& scene) : _scene(scene) { _scene.BeginLoad(); }
    ~LoadScope() {
        if (!_closed) _scene.EndLoad();
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

    /// Ends the load: Awake and OnEnable run now.
    void Close() {
        _closed = true;
        _scene.EndLoad();
    }

private:
    Scene& _scene;
    bool _closed = false;
};

/// Makes the objects and components of `document` (under `parent`), then sets every field.
InstanceTable Create(const ObjectDocument& document, Scene& scene, Transform* parent) {
    const DocumentModel& model = document.Model();
    InstanceTable table;
    for (const ObjectModel& object : model.objects) {
        Transform* under = object.parent >= 0 ? &table.objects[static_cast<std::size_t>(object.parent)]->GetTransform() : parent;
        GameObject& made = scene.CreateObject(object.name, under);
        Transform& transform = made.GetTransform();
        transform.SetLocalPosition(object.position);
        transform.SetLocalRotation(object.rotation);
        transform.SetLocalScale(object.scale);
        made.SetTag(object.tag);
        made.SetLayer(object.layer);
        made.SetActive(object.active);
        std::vector<Component*> components{&transform};
        for (std::size_t c = 1; c < object.components.size(); ++c) {
            Component& added = object.components[c].type->add(made);
            added.SetEnabled(object.components[c].enabled);
            components.push_back(&added);
        }
        table.objects.push_back(&made);
        table.components.push_back(std::move(components));
    }

    // The document was checked when it was read; an error here would be a fault of this layer.
    LoadErrors errors;
    const AssetDatabase& database = document.Database();
    DecodeContext context(document.File(), errors, database.Types(), database.References(), &model, &table);
    for (std::size_t o = 0; o < model.objects.size(); ++o)
        for (std::size_t c = 1; c < model.objects[o].components.size(); ++c) {
            const ComponentModel& component = model.objects[o].components[c];
            const auto scope = context.EnterPointer(component.jsonPath);
            DecodeFields(*component.type->info, component.fields, component.type->info->self(*table.components[o][c]), context);
        }
    for (const LoadError& error : errors) Log::Error(error.Line());
    return table;
}

} // namespace

GameObject& Instantiate(const ObjectDocument& templateDocument, Scene& scene, Transform* parent,
                        std::optional<glm::vec3> position, std::optional<glm::quat> rotation) {
    LANE_ASSERT(templateDocument.GetKind() == ObjectDocument::Kind::Template,
                "Instantiate takes a template; " + templateDocument.File() + " is a scene");
    LoadScope load(scene);
    const InstanceTable table = Create(templateDocument, scene, parent);
    GameObject& root = *table.objects.front();
    if (position) root.GetTransform().SetPosition(*position);
    if (rotation) root.GetTransform().SetRotation(*rotation);
    load.Close();
    return root;
}

std::vector<GameObject*> LoadScene(const ObjectDocument& sceneDocument, Scene& scene) {
    LoadScope load(scene);
    const InstanceTable table = Create(sceneDocument, scene, nullptr);
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < table.objects.size(); ++i)
        if (sceneDocument.Model().objects[i].parent < 0) roots.push_back(table.objects[i]);
    load.Close();
    return roots;
}

} // namespace Engine::Serialization
