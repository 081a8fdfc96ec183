/*
 * Declares the catalogue document's field and its whole-document check, then turns a loaded
 * document into the store's product list. Failures are logged and give an empty list, the same
 * result as a catalogue with no products.
 */
#include "game/Features/CorvaneSDK/StoreCatalogue.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/AuthoredAsset.h"

#include <set>

namespace Game::CorvaneSDK {

void StoreCatalogue::Describe(Engine::Serialization::TypeBuilder<StoreCatalogue>& type) {
    type.Field("products", &StoreCatalogue::products).Required();
    type.Check([](const StoreCatalogue& catalogue) -> std::string {
        std::set<std::string, std::less<>> seen;
        for (const StoreCatalogueEntry& product : catalogue.products) {
            if (product.id.empty()) return "a product has an empty id";
            // The second part of insert's answer is false when the id is already in the set, so
            // the later of two equal entries is reported.
            if (!seen.insert(product.id).second) return "the product \"" + product.id + "\" is listed twice";
        }
        return {};
    });
}

std::vector<Engine::Services::StoreProduct> StoreCatalogue::Load(const std::filesystem::path& file) {
    const AuthoredAsset<StoreCatalogue> read = LoadAuthoredAsset<StoreCatalogue>(file);
    // Errors are logged before the asset is tested, so they are written whether or not one was
    // produced.
    for (const Engine::Serialization::LoadError& error : read.errors) Engine::Log::Error(error.Line());
    std::vector<Engine::Services::StoreProduct> products;
    if (!read.asset) {
        Engine::Log::Error(file.string() + ": refused; the store sells nothing.");
        return products;
    }
    for (const StoreCatalogueEntry& entry : read.asset->products) products.push_back({entry.id, entry.price});
    return products;
}

} // namespace Game::CorvaneSDK
