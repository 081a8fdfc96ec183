#pragma once
#include <string>

namespace Engine::Serialization {

class DataAsset;
class TypeRegistry;

/// The document text of `asset`: its "guid", its "type" and every field in declared order, as the
/// AssetDatabase reads it back (object references inside data assets have no meaning and are null).
std::string SaveAssetText(const DataAsset& asset, const TypeRegistry& types);

} // namespace Engine::Serialization
