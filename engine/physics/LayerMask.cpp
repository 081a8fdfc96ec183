#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerTable.h"

#include <string>

namespace Engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = LayerTable::NameToLayer(name);
        if (layer < 0)
            Log::Error("Layer mask: no physics layer is named \"" + std::string(name) + "\"");
        else
            mask.bits |= FromLayer(layer).bits;
    }
    return mask;
}

} // namespace Engine
