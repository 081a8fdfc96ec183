#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game::CorvaneSDK::Firebase {

class RemoteDataContainer;

/// One public field of the container, which is also a remote key: its name, the name of its type,
/// and how a value's text becomes the field's value.
struct RemoteDataField {
    std::string_view name;
    std::string_view typeName;
    /// Writes the value read from `text` into the field; on failure leaves the field as it was and
    /// answers why.
    std::optional<std::string> (*assign)(RemoteDataContainer& container, std::string_view text);
};

/// The tuning values the remote configuration may change: authored defaults until a fetch has been
/// activated and copied, the remote values after it (for the rest of the run). One shared instance
/// is read by the shop, the coin offers, the head-start offer and the review prompt.
class RemoteDataContainer {
public:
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

    /// The public fields, in declared order. A new remote value reaches the game by adding a field
    /// above and its row to this table.
    static std::span<const RemoteDataField> Fields();

    /// The authored defaults in `file`: one JSON object keyed by field name. A text field may be
    /// written as a JSON text or as any JSON value (kept as its compact JSON text). A file that
    /// cannot be read, a missing field or a value that does not fit is logged with the file and
    /// the field, and leaves that field empty or 0; unknown keys are reported and ignored.
    static std::shared_ptr<RemoteDataContainer> LoadAuthored(const std::filesystem::path& file);
    /// The same for a document's text; `source` names it in the messages.
    static std::shared_ptr<RemoteDataContainer> ParseAuthored(std::string_view text, const std::string& source);
};

} // namespace Game::CorvaneSDK::Firebase
