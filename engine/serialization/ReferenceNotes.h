#pragma once
#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/ReferenceSource.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Serialization {

/// A reference met while a document was checked, to be tested once every document is in.
struct NotedReference {
    bool isTemplate = false;
    Guid assetGuid;          // for an asset reference
    TemplateKey templateKey; // for a template reference
    TypeRequirement requirement;
    std::string jsonPath;
};

/// The reference source of a checking pass: it notes every reference and answers null.
class ReferenceNotes final : public ReferenceSource {
public:
    explicit ReferenceNotes(std::vector<NotedReference>& notes) : _notes(notes) {}

    DataAsset* Asset(const Guid& guid, const TypeRequirement& requirement, DecodeContext& context) override {
        _notes.push_back({false, guid, {}, requirement, context.Path()});
        return nullptr;
    }
    const ObjectDocument* Template(const TemplateKey& key, const TypeRequirement& root, DecodeContext& context) override {
        _notes.push_back({true, {}, key, root, context.Path()});
        return nullptr;
    }

private:
    std::vector<NotedReference>& _notes;
};

} // namespace Engine::Serialization
