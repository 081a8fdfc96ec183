/*
 * Looks layer names up in both directions, and sets them, in one table shared by the whole
 * program.
 */
#include "engine/render/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace Engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    // Built on the first call, so it is ready even for callers running during static
    // initialisation.
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> initial;
        initial[Layers::kDefault] = "Default";
        return initial;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("Layer " + std::to_string(layer) + " does not exist; layers go from 0 to 31.");
        return;
    }
    Names()[layer] = std::move(name);
}

} // namespace Engine
