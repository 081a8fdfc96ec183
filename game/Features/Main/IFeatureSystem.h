#pragma once

namespace Game::Main {

/// A scene component that builds its feature's plain objects in `Construct` and releases them in
/// `Dispose`. Start-up calls each one through its own type, in a fixed order.
class IFeatureSystem {
public:
    virtual ~IFeatureSystem() = default;
    virtual void Construct() = 0;
    virtual void Dispose() = 0;
};

} // namespace Game::Main
