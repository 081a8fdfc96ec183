#pragma once
#include "engine/core/Object.h"
#include "engine/serialization/Guid.h"

#include <string>

namespace Engine::Serialization {

class AssetDatabase;

/// Base of every authored data asset (a level, a wave, a trap's data). One instance per document,
/// made and owned by the AssetDatabase and shared for the run: every reference to the same GUID
/// reaches the same object, so progress written into it is seen everywhere. Components and other
/// assets hold it as a Ref<T>.
class DataAsset : public Object {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    /// The identity given by the document's "guid".
    const Guid& AssetGuid() const { return _guid; }
    /// The document's path under the assets folder ("traps/blade.json").
    const std::string& AssetPath() const { return _path; }
    /// The registered name of its type, as the document's "type" gives it.
    const std::string& AssetTypeName() const { return _typeName; }

private:
    friend class AssetDatabase;
    Guid _guid;
    std::string _path;
    std::string _typeName;
};

} // namespace Engine::Serialization
