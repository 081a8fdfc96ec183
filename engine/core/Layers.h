#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The project's 32 object layers (GameObject::Layer): slot 0 is "Default", the game names the
/// others it uses when it starts. Physics masks and cameras' culling masks are built from it.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    /// The slot of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a slot; empty when the slot is unnamed or out of range.
    static const std::string& LayerToName(int layer);
    /// Names slot `layer` (1..31). A bad slot, an empty name or a name already in use elsewhere is
    /// logged and refused; the table stays as it was.
    static bool SetLayerName(int layer, std::string_view name);
    /// Forgets every name but "Default".
    static void ClearGameLayers();
    /// The mask bit of one slot; 0 for a slot outside 0..31.
    static constexpr std::uint32_t Mask(int layer) {
        return layer >= 0 && layer < kCount ? std::uint32_t{1} << layer : 0u;
    }
};

} // namespace Engine
