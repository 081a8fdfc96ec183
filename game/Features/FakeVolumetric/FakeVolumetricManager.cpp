/*
 * Makes light shafts flicker by driving each one's alpha and width from a single noise value per
 * frame. The lists run in parallel, so one index means the same shaft in all of them.
 * GetReferences fills the serialized lists ahead of time, Start adds the materials and a random
 * seed, and Update combines them.
 */
#include "game/Features/FakeVolumetric/FakeVolumetricManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Extensions/UniformInclusive.h"
#include "game/Features/FakeVolumetric/PerlinNoise.h"

#include <algorithm>

void FakeVolumetricManager::Describe(Engine::Serialization::TypeBuilder<FakeVolumetricManager>& type) {
    type.Field("minAlpha", &FakeVolumetricManager::minAlpha);
    type.Field("intensity", &FakeVolumetricManager::intensity);
    type.Field("speed", &FakeVolumetricManager::speed);
    type.Field("objectRandomOffset", &FakeVolumetricManager::objectRandomOffset);
    type.Field("scaleIntensity", &FakeVolumetricManager::scaleIntensity);
    type.Field("rotationIntensity", &FakeVolumetricManager::rotationIntensity);
    type.Field("renderers", &FakeVolumetricManager::renderers);
    type.Field("objectTransforms", &FakeVolumetricManager::objectTransforms);
    type.Field("baseScalesX", &FakeVolumetricManager::baseScalesX);
    type.Method("GetReferences", &FakeVolumetricManager::GetReferences);
}

void FakeVolumetricManager::GetReferences() {
    renderers.clear();
    for (Engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>())
        renderers.emplace_back(renderer);
    // Sized in full first, so a missing renderer leaves a gap at its index instead of shifting the
    // shafts after it.
    objectTransforms.assign(renderers.size(), nullptr);
    baseScalesX.assign(renderers.size(), 0.0f);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (Engine::MeshRenderer* renderer = renderers[i].Get()) {
            objectTransforms[i] = &renderer->GetTransform();
            baseScalesX[i] = renderer->GetTransform().LocalScale().x;
        }
    }
}

void FakeVolumetricManager::Start() {
    _materials.assign(renderers.size(), nullptr);
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (Engine::MeshRenderer* renderer = renderers[i].Get()) _materials[i] = renderer->GetMaterial();
    // A seed per component keeps separate groups of shafts from flickering in step.
    _randomSeed = Game::UniformInclusive(0.0f, 1000.0f);
}

void FakeVolumetricManager::Update() {
    const auto t = static_cast<float>(GetTime().SinceStart());
    // The serialized lists can differ in length, so the shortest one bounds the loop.
    const std::size_t count = std::min({_materials.size(), objectTransforms.size(), baseScalesX.size()});
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Material* material = _materials[i].Get();
        Engine::Transform* shaft = objectTransforms[i].Get();
        if (!material || !shaft) continue;
        // Maps the noise from 0..1 to -1..1, so 0.75 becomes 0.5. The index shifts the first
        // coordinate to give each shaft its own course, while time moves along the second.
        const float noise =
            2.0f * Game::PerlinNoise(_randomSeed + objectRandomOffset * static_cast<float>(i), t * speed) - 1.0f;

        Engine::Color color = material->MainColor();
        // Capped at 1 first, so that the floor holds even when minAlpha is set above 1.
        color.a = std::max(std::min(minAlpha + noise * intensity, 1.0f), minAlpha);
        material->SetMainColor(color);

        // A mirrored shaft has a negative base, and std::clamp needs its bounds in order: a base
        // of -2 gives -2.4 and -1.6.
        const float base = baseScalesX[i];
        const float narrowest = std::min(0.8f * base, 1.2f * base);
        const float widest = std::max(0.8f * base, 1.2f * base);
        glm::vec3 scale = shaft->LocalScale();
        // Computed from the stored width, not the present one, so the changes do not add up over
        // frames.
        scale.x = std::clamp((noise * scaleIntensity + 1.0f) * base, narrowest, widest);
        shaft->SetLocalScale(scale);
    }
}
