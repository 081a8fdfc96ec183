#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/serialization/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <cstdint>

/// One pooled floating coin: a coin picture with the gold amount beside it, which pops in when
/// shown and shrinks away when hidden. Its object's scale is what both animations play on.
class Coin2D : public Engine::Component {
public:
    /// The coin's scale while it is shown.
    static inline const glm::vec3 Scale{0.15f, 0.15f, 0.15f};
    /// Seconds the pop-in and the shrink each take.
    static constexpr float kScaleDuration = 0.23f;

    /// Shows the coin: cancels a running shrink, pops the scale from zero, writes `goldAmount` in
    /// plain digits and draws text and picture at sorting order `nextOrderInLayer`.
    void SetText(int goldAmount, std::uint32_t nextOrderInLayer);
    /// Hides the coin: cancels a running pop, shrinks it to nothing, then deactivates its object.
    void Disappear();

    static void Describe(Engine::Serialization::TypeBuilder<Coin2D>& type) {
        type.Field("_tmpText", &Coin2D::_tmpText).Required();
        type.Field("_spriteRenderer", &Coin2D::_spriteRenderer).Required();
    }

private:
    void KillScaleTweens();

    Engine::Ref<Engine::TextRenderer> _tmpText;       // the amount
    Engine::Ref<Engine::MeshRenderer> _spriteRenderer; // the coin picture
};
