/*
 * Builds a label's pop from two free-running tweens, a fade in and a rise, beside a sequence that
 * waits and then fades out. The last sequence of each rectangle is remembered in a shared map, so
 * that a later call with a reset can stop it.
 */
#include "game/Features/UI/Animations/LabelAnimationUtility.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

#include <map>
#include <tuple>

namespace Game::UISystem {

namespace {

// Each label's last pop, by the label's rectangle.
std::map<std::tuple<std::uint32_t, std::uint32_t>, Engine::Tweening::TweenHandle>& Sequences() {
    static std::map<std::tuple<std::uint32_t, std::uint32_t>, Engine::Tweening::TweenHandle> sequences;
    return sequences;
}

} // namespace

void LabelAnimationUtility::FadeInMoveUpFadeOut(Engine::UI::CanvasGroup& canvasGroup,
                                                Engine::UI::RectTransform& rectTransform,
                                                const FadeInMoveUpFadeOutConfig& config,
                                                std::function<void()> onComplete, bool resetBeforeAnim) {
    auto& sequences = Sequences();
    // Finished pops are dropped on each call, which keeps the map from growing.
    std::erase_if(sequences, [](const auto& entry) { return !entry.second.IsActive(); });
    // The generation is part of the key so that a reused index does not match an older rectangle's
    // entry.
    const auto key = std::make_tuple(rectTransform.Id().index, rectTransform.Id().generation);
    auto& tweens = canvasGroup.GetScene().System<Engine::Tweening::TweenManager>();
    if (resetBeforeAnim) {
        if (const auto running = sequences.find(key); running != sequences.end()) running->second.Kill(false);
        tweens.KillByTarget(canvasGroup);
        tweens.KillByTarget(rectTransform);
        canvasGroup.SetAlpha(0.0f);
        rectTransform.SetAnchoredPosition({0.0f, 0.0f});
    }
    Engine::UI::Tweens::Fade(canvasGroup, 1.0f, config.FadeInDuration).From(0.0f);
    Engine::UI::Tweens::AnchorPosY(rectTransform, config.MoveDistance, config.MoveDuration).SetEase(config.MovementEase);
    Engine::Tweening::Sequence& sequence = tweens.CreateSequence();
    // The wait starts together with the fade in, not after it. With the default values the fade in
    // ends at 0.5, the rise at 1.0, and the fade out runs from 2.0 to 2.5.
    sequence.AppendInterval(config.DisplayDuration);
    sequence.Append(Engine::UI::Tweens::Fade(canvasGroup, 0.0f, config.FadeOutDuration));
    sequence.SetTarget(canvasGroup);
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    sequences[key] = Engine::Tweening::TweenHandle(sequence);
}

} // namespace Game::UISystem
