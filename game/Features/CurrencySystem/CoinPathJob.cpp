#include "game/Features/CurrencySystem/CoinPathJob.h"

namespace Game::CurrencySystem {

namespace {

// Peak heights of the first and the second hop, in world units.
constexpr float kFirstPeak = 1.5f;
constexpr float kSecondPeak = 0.5f;

} // namespace

void CoinPathJob::Execute() {
    const float d = XDistance * (RandomDir == 0 ? -1.0f : 1.0f);
    const float z1 = Position.z + RandomizedZ;
    const float d2 = d + d / 3.0f;
    const float z2 = z1 + RandomizedZ / 3.0f;
    Path1 = {Position, glm::vec3((Position.x + d) / 2.0f, kFirstPeak, z1), glm::vec3(d, GroundY, z1)};
    Path2 = {glm::vec3(d, GroundY, z1), glm::vec3((d + d2) / 2.0f, kSecondPeak, z2), glm::vec3(d2, GroundY, z2)};
}

} // namespace Game::CurrencySystem
