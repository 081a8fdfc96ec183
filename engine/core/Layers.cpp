/*
 * Keeps one process-wide table of 32 layer names, where an empty string marks an unnamed slot.
 * Names are unique, so a lookup by name has at most one answer. SetLayerName guards that rule by
 * checking everything before it writes.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace Engine {

namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names{"Default"};
    return names;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

bool Layers::SetLayerName(int layer, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (layer < 1 || layer >= kCount) {
        Log::Error("Layer " + quoted + ": slot " + std::to_string(layer) +
                   " cannot be named; game layers use slots 1 to 31");
        return false;
    }
    if (name.empty()) {
        Log::Error("Layer " + std::to_string(layer) + ": a layer name cannot be empty");
        return false;
    }
    const int existing = NameToLayer(name);
    // Giving a slot the name it already has succeeds; with "Enemy" in slot 3, naming slot 5
    // "Enemy" is refused.
    if (existing >= 0 && existing != layer) {
        Log::Error("Layer " + quoted + " is already slot " + std::to_string(existing) +
                   "; it cannot also name slot " + std::to_string(layer));
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}

void Layers::ClearGameLayers() {
    auto& names = Names();
    // Starts at 1 to keep "Default" in slot 0.
    for (int i = 1; i < kCount; ++i) names[i].clear();
}

} // namespace Engine
