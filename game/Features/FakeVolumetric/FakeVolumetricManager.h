#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/TypeBuilder.h"

#include <vector>

/// Makes fake light shafts (meshes on this object and its children) flicker: each frame a noise
/// value per shaft moves its material's alpha above `minAlpha` and its width within ±20 % of the
/// width it had when the references were gathered.
class FakeVolumetricManager : public Engine::Component {
public:
    /// Lowest alpha of a shaft.
    float minAlpha = 0.3f;
    /// Alpha swing around `minAlpha`.
    float intensity = 0.05f;
    /// Noise speed along time.
    float speed = 2.0f;
    /// Noise offset between neighbouring shafts.
    float objectRandomOffset = 10.0f;
    /// Relative width swing.
    float scaleIntensity = 0.1f;
    /// Kept for authoring; nothing turns the shafts.
    float rotationIntensity = 5.0f;
    /// The shafts, with their transforms and reference widths at the same indices (GetReferences).
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    std::vector<Engine::Ref<Engine::Transform>> objectTransforms;
    std::vector<float> baseScalesX;

    /// Gathers the shafts: every mesh renderer on this object and its active children, with its
    /// transform and its present local x scale. An authoring step: the game never calls it.
    void GetReferences();

    /// Each shaft's own material copy, taken when the component starts (null where a shaft is missing).
    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return _materials; }
    /// The noise origin of this component, drawn from 0..1000 when it starts.
    float RandomSeed() const { return _randomSeed; }

    static void Describe(Engine::Serialization::TypeBuilder<FakeVolumetricManager>& type);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::Material>> _materials;
    float _randomSeed = 0.0f;
};
