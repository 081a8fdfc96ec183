#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// A set of physics layers as bits: bit n stands for layer n of the LayerTable.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    /// The mask of one layer slot; empty for a slot outside 0..31.
    static constexpr LayerMask FromLayer(int layer) {
        return {layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0u};
    }
    /// The mask of the named layers. An unknown name is logged and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (FromLayer(layer).bits & bits) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
