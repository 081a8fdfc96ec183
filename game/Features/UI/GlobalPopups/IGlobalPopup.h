#pragma once

namespace Game::UISystem {

/// A popup the global controller can close, whatever it shows.
class IGlobalPopup {
public:
    virtual ~IGlobalPopup() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace Game::UISystem
