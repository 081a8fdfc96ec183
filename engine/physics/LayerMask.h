#pragma once
#include "engine/core/Layers.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// A set of layers for physics queries, as bits: bit n stands for slot n of Layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {Layers::kEverything}; }
    /// The mask of one layer slot; empty for a slot outside 0..31.
    static constexpr LayerMask FromLayer(int layer) { return {Layers::Mask(layer)}; }
    /// The mask of the named layers. An unknown name is logged and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (FromLayer(layer).bits & bits) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
