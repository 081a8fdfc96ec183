#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The project's named physics layers: 32 numbered slots, "Default" fixed in slot 0, the others
/// named by the game at start-up. A GameObject's layer is a slot number; masks are built by name.
class LayerTable {
public:
    static constexpr int kLayerCount = 32;

    /// The slot of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a slot; empty when the slot is unnamed or out of range.
    static std::string LayerToName(int layer);
    /// Names slot `layer` (1..31). A bad slot, an empty name or a name already in use elsewhere is
    /// logged and refused; the table stays as it was.
    static bool SetLayerName(int layer, std::string_view name);
    /// Forgets every name but "Default".
    static void ClearGameLayers();
};

} // namespace Engine
