#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Game::CorvaneSDK::Firebase {

/// The tuning values the remote configuration may change: authored defaults until a fetch has been
/// activated and copied, the remote values after it (for the rest of the run). One shared instance
/// is read by the shop, the coin offers, the head-start offer and the review prompt. Each declared
/// field is also a remote key: a new remote value reaches the game by declaring a field here.
class RemoteDataContainer final : public Engine::Serialization::DataAsset {
public:
    /// The name its documents give as their "type".
    static constexpr std::string_view kTypeName = "RemoteDataContainer";
    /// The authored defaults' place under the assets folder.
    static constexpr std::string_view kAssetPath = "remote/RemoteDataContainer.json";

    /// JSON with the shop's coin packs (array "Gems") and multiplier bundles (array "Bundles").
    std::string ShopItemDatas;
    /// JSON with the head-start energy offer per age.
    std::string RewardedEnergyData;
    /// JSON with the product identifiers of the coin offers.
    std::string IAPCoinOffersPopup;
    /// The start count at which the review prompt opens.
    std::int32_t ShowReviewPrompt = 0;

    /// Every default is required: its readers have nothing sensible to fall back on.
    static void Describe(Engine::Serialization::TypeBuilder<RemoteDataContainer>& type) {
        type.Field("ShopItemDatas", &RemoteDataContainer::ShopItemDatas).Required();
        type.Field("RewardedEnergyData", &RemoteDataContainer::RewardedEnergyData).Required();
        type.Field("IAPCoinOffersPopup", &RemoteDataContainer::IAPCoinOffersPopup).Required();
        type.Field("ShowReviewPrompt", &RemoteDataContainer::ShowReviewPrompt).Required();
    }

    /// The authored defaults in the document at `file`. A document that cannot be read or does not
    /// fit is logged, one error per line naming the file and field, and the values start empty
    /// (0 for the integer).
    static std::shared_ptr<RemoteDataContainer> LoadAuthored(const std::filesystem::path& file);
};

} // namespace Game::CorvaneSDK::Firebase
