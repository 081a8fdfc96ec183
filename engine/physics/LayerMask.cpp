/*
 * Turns layer names into query bits by asking Layers for each slot and OR-ing the results, so
 * naming slots 0 and 3 gives 0b1001.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <string>

namespace Engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0)
            Log::Error("Layer mask: no layer is named \"" + std::string(name) + "\"");
        else
            mask.bits |= FromLayer(layer).bits;
    }
    return mask;
}

} // namespace Engine
