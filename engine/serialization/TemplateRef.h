#pragma once
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/ObjectDocument.h"
#include "engine/serialization/RefCodec.h"

namespace Engine::Serialization {

/// A reference to a template (prefab) whose root is a `Root`: a component type the root carries,
/// or GameObject for any template. Templates belong to the AssetDatabase and live for the run.
template <class Root = GameObject>
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const ObjectDocument* document) : _document(document) {}

    /// The template document, or null for an empty reference.
    const ObjectDocument* Get() const { return _document; }
    explicit operator bool() const { return _document != nullptr; }
    bool operator==(const TemplateRef&) const = default;

    /// A new instance (see Serialization::Instantiate); answers its root as a `Root`.
    Root& Instantiate(Scene& scene, Transform* parent = nullptr, std::optional<glm::vec3> position = std::nullopt,
                      std::optional<glm::quat> rotation = std::nullopt) const {
        return RootOf(Serialization::Instantiate(Document(), scene, parent, position, rotation));
    }

    /// The template's own objects, made once and never woken: for reading authored values (where a
    /// spawn point stands) without making an instance.
    const Root& Prototype() const { return RootOf(Document().Prototype()); }

private:
    const ObjectDocument& Document() const {
        LANE_ASSERT(_document, "an empty template reference was instantiated or read");
        return *_document;
    }
    /// The root as a Root: a GameObject, or the component on it (const for a prototype).
    template <class RootObject>
    static auto& RootOf(RootObject& root) {
        if constexpr (std::is_same_v<Root, GameObject>) {
            return root;
        } else {
            Root* component = root.template GetComponent<Root>();
            LANE_ASSERT(component, "the root of " + root.Name() + " lacks the component its template reference promises");
            using Answer = std::conditional_t<std::is_const_v<RootObject>, const Root&, Root&>;
            return static_cast<Answer>(*component);
        }
    }

    const ObjectDocument* _document = nullptr;
};

/// Written as the template's GUID, or as its path under the assets folder ("enemies/orc.json").
template <class Root>
struct Codec<TemplateRef<Root>> {
    static std::string Kind() { return "template GUID or path"; }
    static void Decode(const Json& json, TemplateRef<Root>& value, DecodeContext& context) {
        value = TemplateRef<Root>();
        if (json.is_null()) return;
        TemplateKey key;
        if (json.is_string()) {
            const std::string text = json.get<std::string>();
            if (auto guid = Guid::Parse(text))
                key.guid = guid;
            else if (text.ends_with(".json"))
                key.path = text;
        }
        if (!key.guid && key.path.empty()) {
            context.Error("expected a template GUID, a path ending in \".json\", or null, got " + DescribeValue(json));
            return;
        }
        TypeRequirement root;
        if constexpr (!std::is_same_v<Root, GameObject>) root = RequirementFor<Root>();
        value = TemplateRef<Root>(context.References().Template(key, root, context));
    }
    static Json Encode(const TemplateRef<Root>& value) {
        if (!value) return nullptr;
        return value.Get()->GetGuid() ? Json(value.Get()->GetGuid()->ToString()) : Json(value.Get()->Path());
    }
};

} // namespace Engine::Serialization
