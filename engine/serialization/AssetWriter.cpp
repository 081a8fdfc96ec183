/*
 * Turns a data asset back into JSON document text, finding its type by name and encoding the
 * fields through that type's description.
 */
#include "engine/serialization/AssetWriter.h"

#include "engine/core/Assert.h"
#include "engine/serialization/TypeRegistry.h"

namespace Engine::Serialization {

std::string SaveAssetText(const DataAsset& asset, const TypeRegistry& types) {
    const AssetType* type = types.FindAsset(asset.AssetTypeName());
    LANE_ASSERT(type, "the asset type \"" + asset.AssetTypeName() + "\" is not in this registry");
    // Where the assert does not stop the program, an unregistered type gives an empty text.
    if (!type) return {};
    Json document = Json::object();
    document["guid"] = asset.AssetGuid().ToString();
    document["type"] = type->name;
    document["fields"] = EncodeFields(*type->info, type->info->self(const_cast<DataAsset&>(asset)));
    return document.dump(4) + "\n";
}

} // namespace Engine::Serialization
