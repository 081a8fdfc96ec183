/*
 * Keeps a scene's tweens in two lists. A new tween takes the defaults and waits in _pending until
 * OnTweens moves it to _tweens, advances it and afterwards erases whatever was killed or has
 * joined a sequence. The kill methods share one walk over both lists that flags tweens without
 * removing them, so indexes stay good while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine::Tweening {

TweenManager::TweenManager(Scene& /*scene*/) { Init(); }

TweenManager::~TweenManager() = default;

// Reseeds the shake generator too, so a second call starts its run of seeds again.
void TweenManager::Init(const TweenSettings& settings) {
    _settings = settings;
    _tweens.reserve(settings.capacity);
    _pending.reserve(settings.capacity);
    _shakeSeeds.seed(settings.shakeSeed);
}

// These writes come after the tween's constructor and replace what it set, so a kind that wants
// another ease must set it after Create, as CreateSequence does.
void TweenManager::Adopt(std::shared_ptr<Tween> tween) {
    tween->_ease = _settings.defaultEase;
    tween->_autoKill = _settings.defaultAutoKill;
    tween->_unscaled = _settings.defaultUnscaledTime;
    tween->_loopType = _settings.defaultLoopType;
    _pending.push_back(std::move(tween));
}

Sequence& TweenManager::CreateSequence() { return Create<Sequence>(_memory).SetEase(Ease::Linear); }

void TweenManager::OnTweens(float scaledDelta, float unscaledDelta) {
    for (auto& tween : _pending)
        if (!tween->_killed && !tween->_parent) _tweens.push_back(std::move(tween));
    _pending.clear();

    // New tweens go to _pending, so this list keeps its size through the pass.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *_tweens[i];
        tween.Advance(tween._unscaled ? unscaledDelta : scaledDelta);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) { return tween->_killed || tween->_parent; });
}

template <class Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    auto visit = [&](std::vector<std::shared_ptr<Tween>>& list) {
        // Callbacks may add tweens (to _pending); those are not part of this kill.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The copy holds the tween through its callbacks, which may grow _pending and so move
            // its elements.
            const std::shared_ptr<Tween> tween = list[i];
            // An earlier callback may have killed this match already; it is then skipped and not
            // counted.
            if (tween->_killed || tween->_parent || !match(*tween)) continue;
            tween->Kill(complete);
            ++killed;
        }
    };
    visit(_tweens);
    visit(_pending);
    return killed;
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    const ObjectId id = target.Id();
    return KillWhere([id](const Tween& tween) { return tween._target == id; }, complete);
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    // An untagged tween holds monostate too, so comparing would match every one of them.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return KillWhere([&id](const Tween& tween) { return tween._id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const std::shared_ptr<Tween>& tween) { return !tween->_killed && !tween->_parent; };
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                                    std::count_if(_pending.begin(), _pending.end(), live));
}

} // namespace Engine::Tweening
