#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The names of the 32 object layers (GameObject::Layer). Layer 0 is "Default"; a game names the
/// others it uses (a layer for coins drawn on top, say) when it starts. Cameras choose the layers
/// they draw by mask.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none or is out of range.
    static const std::string& LayerToName(int layer);
    /// Names a layer (an empty name frees it). Out-of-range layers are refused with a logged error.
    static void SetName(int layer, std::string name);
    /// The mask bit of one layer (0 when out of range).
    static std::uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    static constexpr std::uint32_t kEverything = 0xffffffffu;
};

} // namespace Engine
