#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Services {

enum class ProgressionStatus { Start, Complete, Fail };
/// Whether a resource event adds to the player's balance (source) or spends from it (sink).
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show };
enum class AdType { Banner, Interstitial, RewardedVideo };

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string progression;
    bool operator==(const ProgressionEvent&) const = default;
};

struct ResourceEvent {
    ResourceFlow flow = ResourceFlow::Sink;
    std::string currency;
    float amount = 0.0f;
    std::string itemType;
    std::string itemId;
    bool operator==(const ResourceEvent&) const = default;
};

struct AdEvent {
    AdAction action = AdAction::Show;
    AdType adType = AdType::RewardedVideo;
    std::string sdkName;
    std::string placement;
    bool operator==(const AdEvent&) const = default;
};

/// Any one game-analytics event, for those that record them.
using GameAnalyticsEvent = std::variant<ProgressionEvent, ResourceEvent, AdEvent>;

/// The game-analytics service: progression through levels, resource flows and ad impressions.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(const ProgressionEvent& event) = 0;
    virtual void AddResourceEvent(const ResourceEvent& event) = 0;
    virtual void AddAdEvent(const AdEvent& event) = 0;
};

/// Lower-case names ("start", "sink", "show", "rewardedVideo"), as the desktop log writes them.
std::string_view ToString(ProgressionStatus status);
std::string_view ToString(ResourceFlow flow);
std::string_view ToString(AdAction action);
std::string_view ToString(AdType type);

} // namespace Engine::Services
