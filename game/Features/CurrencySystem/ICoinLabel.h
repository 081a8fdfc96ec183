#pragma once
#include <functional>

namespace Game::CurrencySystem {

/// A top-bar balance label as the currency model drives it. The interface's coin label fills it.
class ICoinLabel {
public:
    virtual ~ICoinLabel() = default;
    /// Shows `amount` formatted; pops the label only when `canAnimate` and the text changes.
    virtual void UpdateText(int amount, bool canAnimate) = 0;
    /// After `delay` seconds counts the shown value from `current` to `target`, then calls
    /// `onCompleteKill`; a count still running is completed first, and equal values start nothing.
    virtual void UpdateTextTween(int current, int target, bool canAnimate, float delay,
                                 std::function<void()> onCompleteKill) = 0;
};

} // namespace Game::CurrencySystem
