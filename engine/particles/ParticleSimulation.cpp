/*
 * Keeps the list of enabled systems and steps each one per frame, while tolerating systems that
 * are enabled or disabled in the middle of the pass. Unregister then only nulls the entry, so
 * indices hold, and the end of the pass removes the nulls.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace Engine {

ParticleSimulation::ParticleSimulation(Scene& /*scene*/) {}

void ParticleSimulation::Register(ParticleSystem& system) { _systems.emplace_back(system); }

void ParticleSimulation::Unregister(ParticleSystem& system) {
    const auto found = std::find(_systems.begin(), _systems.end(), Ref<ParticleSystem>(system));
    if (found == _systems.end()) return;
    if (_passing)
        *found = nullptr;
    else
        _systems.erase(found);
}

void ParticleSimulation::OnTweens(float scaledDelta, float /*unscaledDelta*/) {
    _passing = true;
    // Stop actions may enable systems (appended: their first step is next frame) or disable them.
    const std::size_t count = _systems.size();
    // Indexing stays valid when Register makes the vector reallocate mid-pass.
    for (std::size_t i = 0; i < count; ++i)
        if (ParticleSystem* system = _systems[i].Get()) system->Simulate(scaledDelta);
    _passing = false;
    std::erase_if(_systems, [](const Ref<ParticleSystem>& system) { return system.Id().IsNull(); });
}

} // namespace Engine
