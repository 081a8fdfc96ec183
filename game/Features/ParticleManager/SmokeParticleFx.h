#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

/// Puts a puff of trap smoke where its object stands, rising straight up. Called from authored
/// events and animation events ("SpawnSmoke").
class SmokeParticleFx : public Engine::Component {
public:
    /// Asks for a TrapSmoke effect at this object's world position, turned -90 degrees about x.
    void SpawnSmoke();

    static void Describe(Engine::Serialization::TypeBuilder<SmokeParticleFx>& type);
};
