#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Coin2D.h"
#include "game/Features/CurrencySystem/ICoinManagerUser.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Game::CurrencySystem {

/// The small coins that rise from every gold-paying kill with the enemy's gold on them. A kill
/// also adds its gold, multiplied, to the level's collected coins. Thirty-two pooled coins serve a
/// ring of slots; a kill takes the next slot whether or not its coin is still in flight.
class CoinObjectManager2D : public Engine::Component, public ICoinManagerUser {
public:
    /// Below this upward speed a coin stops rising and shrinks away.
    static constexpr float kStopSpeed = 0.65f;

    /// One frame of the coins' rise, run for every slot of the ring.
    struct CoinMovementJob {
        glm::vec3 CameraForward;
        float DeltaTime;
        float Gravity;
        std::span<float> Speeds;
        std::span<glm::vec3> Positions;
        std::span<bool> ActiveStates;

        /// Turns slot `index`'s coin to the camera and raises it; a slot whose speed has fallen
        /// below the stop speed is cleared and its coin stays where it last stood.
        void Execute(int index, Engine::Transform& transform) const;
    };

    /// The currency model kills add their gold to; set when the coin feature is constructed.
    CoinManager* GetCoinManager() const { return _coinManager; }
    void SetCoinManager(CoinManager* coinManager) override { _coinManager = coinManager; }

    static void Describe(Engine::Serialization::TypeBuilder<CoinObjectManager2D>& type) {
        type.Field("_coinPrefab", &CoinObjectManager2D::_coinPrefab).Required();
    }

protected:
    /// Takes the main camera, builds the pool and starts answering gold-paying kills.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The movement step: raises the coins in flight and hides those that have stopped.
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int _maxCoinCount = 32;
    static constexpr float _gravity = 2.0f;
    static constexpr float _initialSpeed = 4.0f;

    /// Counts the kill's gold and shows a coin at the kill point.
    void Spawn(glm::vec3 position, int gold);
    void OnLevelStart();
    void ReturnCoinToPool(Coin2D& coin, int index);
    /// The direction the coins face along: back towards the main camera.
    glm::vec3 CameraForward() const;

    CoinManager* _coinManager = nullptr; // owned by the coin feature's scene component
    Engine::Serialization::TemplateRef<Coin2D> _coinPrefab;
    std::array<Engine::Ref<Coin2D>, _maxCoinCount> _movingCoins;
    std::array<Engine::Ref<Coin2D>, _maxCoinCount> _coinInstances;
    Engine::Ref<Engine::Camera> _mainCamera;
    std::int32_t _currentIndexInMovingCoinsArr = 0;
    std::vector<Engine::Ref<Engine::Transform>> _transformAccessArray;
    std::array<float, _maxCoinCount> _coinSpeeds{};
    std::array<glm::vec3, _maxCoinCount> _coinPositions{};
    std::array<bool, _maxCoinCount> _activeStates{};
    std::uint32_t nextOrderInLayer = 0;
};

} // namespace Game::CurrencySystem
