#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/services/IStore.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Game::CorvaneSDK {

/// One product the store sells: the identifier the cards name, and the price it is shown at.
struct StoreCatalogueEntry {
    std::string id;
    std::string price;

    bool operator==(const StoreCatalogueEntry&) const = default;
};

inline void Describe(Engine::Serialization::TypeBuilder<StoreCatalogueEntry>& type) {
    type.Field("id", &StoreCatalogueEntry::id).Required();
    type.Field("price", &StoreCatalogueEntry::price).Required();
}

/// The products the game sells for real money, as the store lists them: every identifier a shop
/// card or a coin offer names must be here, at the price the store shows. The desktop store sells
/// exactly these.
class StoreCatalogue final : public Engine::Serialization::DataAsset {
public:
    /// The name its documents give as their "type".
    static constexpr std::string_view kTypeName = "StoreCatalogue";
    /// The document's place under the assets folder.
    static constexpr std::string_view kAssetPath = "settings/StoreCatalogue.json";

    std::vector<StoreCatalogueEntry> products;

    /// Identifiers are not empty and each is listed once.
    static void Describe(Engine::Serialization::TypeBuilder<StoreCatalogue>& type);

    /// The products of the document at `file`. A document that cannot be read or does not fit is
    /// logged, one error per line naming the file and field, and the store sells nothing.
    static std::vector<Engine::Services::StoreProduct> Load(const std::filesystem::path& file);
};

} // namespace Game::CorvaneSDK
