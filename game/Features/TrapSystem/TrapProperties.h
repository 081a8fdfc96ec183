#pragma once
#include <cstdint>

#include "engine/serialization/TypeBuilder.h"
#include "game/Features/UpgradeSystem/PriceData.h"

namespace Game::Features::TrapSystem::Src {

/// A trap's price with the damage and speed it has for it: one entry of a per-level trap table.
class TrapProperties {
public:
    ::PriceData PriceData;

    std::int32_t Damage() const { return _damage; }
    float Speed() const { return _speed; }

    static void Describe(Engine::Serialization::TypeBuilder<TrapProperties>& type) {
        type.Field("PriceData", &TrapProperties::PriceData);
        type.Field("Damage", &TrapProperties::_damage).Min(0);
        type.Field("Speed", &TrapProperties::_speed).Min(0);
    }

private:
    std::int32_t _damage = 0;
    float _speed = 0.0f;
};

} // namespace Game::Features::TrapSystem::Src
