/*
 * Plays a coin's appearing and vanishing as scale tweens on its own transform; both calls first
 * kill what still targets it, so the latest one wins.
 */
#include "game/Coin2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <string>

void Coin2D::SetText(int goldAmount, std::uint32_t nextOrderInLayer) {
    // Killing without completing matters: a shrink's completion would deactivate the coin.
    KillScaleTweens();
    Engine::Tweening::Scale(GetTransform(), Scale, kScaleDuration)
        .From(glm::vec3(0.0f))
        .SetEase(Engine::Tweening::Ease::InSine);
    const int order = static_cast<int>(nextOrderInLayer);
    if (auto* text = _tmpText.Get()) {
        text->SetText(std::to_string(goldAmount));
        text->SetSortingOrder(order);
    }
    if (auto* picture = _spriteRenderer.Get()) picture->SetSortingOrder(order);
}

void Coin2D::Disappear() {
    KillScaleTweens();
    // No From here: the shrink starts at whatever scale the coin has, so one hidden halfway
    // through its pop does not jump.
    Engine::Tweening::Scale(GetTransform(), glm::vec3(0.0f), kScaleDuration)
        .SetEase(Engine::Tweening::Ease::InSine)
        .OnComplete([this] { GetGameObject().SetActive(false); });
}

void Coin2D::KillScaleTweens() {
    // Selects by target, not by kind, so any other tween targeting this transform ends too.
    GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(GetTransform());
}
