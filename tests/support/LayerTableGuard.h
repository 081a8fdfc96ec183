#pragma once
#include "engine/core/Layers.h"

#include <array>
#include <string>

namespace TestSupport {

/// Lets a test name layers freely: starts it from a table with only "Default" named, and puts back
/// the names it found (the game's own, given when its types were registered) when it ends.
class LayerTableGuard {
public:
    LayerTableGuard() {
        for (int layer = 1; layer < 32; ++layer) _found[layer] = Engine::Layers::LayerToName(layer);
        Engine::Layers::ClearGameLayers();
    }
    ~LayerTableGuard() {
        Engine::Layers::ClearGameLayers();
        for (int layer = 1; layer < 32; ++layer)
            if (!_found[layer].empty()) Engine::Layers::SetLayerName(layer, _found[layer]);
    }
    LayerTableGuard(const LayerTableGuard&) = delete;
    LayerTableGuard& operator=(const LayerTableGuard&) = delete;

private:
    std::array<std::string, 32> _found;
};

} // namespace TestSupport
