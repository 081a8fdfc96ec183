#pragma once

namespace Game::UISystem {

/// The coin shop popup as the top bar's gold label opens it. The shop's popup fills it; until it
/// is in the scene a press of the gold label opens nothing.
class ICoinShopPopup {
public:
    virtual ~ICoinShopPopup() = default;
    virtual void Open() = 0;
};

} // namespace Game::UISystem
