#pragma once
#include "engine/serialization/Guid.h"
#include "engine/serialization/TypeInfo.h"

#include <optional>
#include <string>

namespace Engine::Serialization {

class DataAsset;
class DecodeContext;
class ObjectDocument;

/// How a template is named by a reference: its GUID or its path under the assets folder.
struct TemplateKey {
    std::optional<Guid> guid;
    std::string path;

    std::string Text() const { return guid ? guid->ToString() : path; }
};

/// Where references to assets and templates are looked up while a document is decoded. A checking
/// pass only notes them (and answers null), to test them all once every document is in; the
/// applying pass answers the shared instances.
class ReferenceSource {
public:
    virtual ~ReferenceSource() = default;
    virtual DataAsset* Asset(const Guid& guid, const TypeRequirement& requirement, DecodeContext& context) = 0;
    virtual const ObjectDocument* Template(const TemplateKey& key, const TypeRequirement& root, DecodeContext& context) = 0;
};

} // namespace Engine::Serialization
