#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"

#include <memory>

namespace Engine {
class Scene;
namespace UI {
class Text;
}
} // namespace Engine

namespace Engine::Services {

class DesktopAdMediation;

/// The desktop ad simulator's rewarded video as a player sees it: while a video shows, a canvas
/// over everything darkens the game and shows how long the video has left, a button to watch it
/// to its end and one to close it early (which grants nothing). Hidden while no video shows.
class DesktopAdOverlay final : public Component {
public:
    /// Its canvas's order: above every canvas of the game (a video covers the whole app, a
    /// tutorial's hand and lifted buttons too), which keep their orders below it.
    static constexpr int kSortingOrder = 10000;

    /// Adds the overlay's objects ("DesktopAdOverlay", its canvas "AdOverlay" with "AdWatchButton"
    /// and "AdCloseButton") to `scene`, over `ads`.
    static DesktopAdOverlay& Create(Scene& scene, std::shared_ptr<DesktopAdMediation> ads);

    explicit DesktopAdOverlay(std::shared_ptr<DesktopAdMediation> ads) : _ads(std::move(ads)) {}

    /// The simulator it shows, for whatever decides a video's ending ahead (a script).
    DesktopAdMediation& Mediation() const { return *_ads; }

protected:
    void Update() override;

private:
    std::shared_ptr<DesktopAdMediation> _ads;
    Ref<GameObject> _canvas;
    Ref<UI::Text> _countdown;
    UI::Connection _watch;
    UI::Connection _close;
    int _videoSeen = 0;
    double _videoStartedAt = 0.0;
};

} // namespace Engine::Services
