/*
 * Keeps the layer names in one shared array and answers lookups by a linear search over its slots.
 * An empty string marks an unnamed slot, so empty names are neither accepted nor found.
 */
#include "engine/physics/LayerTable.h"

#include "engine/core/Log.h"

#include <array>

namespace Engine {

namespace {

// The static is built on the first call, so the table is ready even for code that runs before
// main. Slots after the first start empty.
std::array<std::string, LayerTable::kLayerCount>& Names() {
    static std::array<std::string, LayerTable::kLayerCount> names{"Default"};
    return names;
}

} // namespace

int LayerTable::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerTable::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

bool LayerTable::SetLayerName(int layer, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (layer < 1 || layer >= kLayerCount) {
        Log::Error("Physics layer " + quoted + ": slot " + std::to_string(layer) +
                   " cannot be named; game layers use slots 1 to 31");
        return false;
    }
    if (name.empty()) {
        Log::Error("Physics layer " + std::to_string(layer) + ": a layer name cannot be empty");
        return false;
    }
    // Giving a slot the name it already has passes; only a different slot counts as a clash.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Error("Physics layer " + quoted + " is already slot " + std::to_string(existing) +
                   "; it cannot also name slot " + std::to_string(layer));
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}

void LayerTable::ClearGameLayers() {
    auto& names = Names();
    for (int i = 1; i < kLayerCount; ++i) names[i].clear();
}

} // namespace Engine
