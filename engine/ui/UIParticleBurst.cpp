/*
 * Throws a set of particles whose places are worked out from the burst's age instead of being
 * moved frame by frame. Begin draws each particle's velocity, spin and colour once; Update only
 * advances the shared age and asks for a new mesh, or stops the burst when its lifetime is up.
 * PopulateMesh then turns the age into a position, size, angle and alpha for every quad.
 */
#include "engine/ui/UIParticleBurst.h"

#include "engine/particles/ParticleDocuments.h"
#include "engine/render/ColorCodec.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCache.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

float Draw(ParticleRandom& random, RandomRange range) { return random.Range(range.min, range.max); }

} // namespace

void UIParticleBurst::Awake() { _random.Seed(static_cast<std::uint32_t>(_randomSeed)); }

void UIParticleBurst::SetRandomSeed(std::uint32_t seed) {
    _randomSeed = static_cast<std::int32_t>(seed);
    _random.Seed(seed);
}

// The order of the draws is part of the result: speed, angle, spin, then colour. Adding or moving
// one changes what a given seed throws, and so does emptying the colour list, since no number is
// then taken for the colour.
bool UIParticleBurst::Begin() {
    _particles.clear();
    for (int i = 0; i < _count; ++i) {
        Particle& particle = _particles.emplace_back();
        const float speed = Draw(_random, _speed);
        // With direction 90, a spread of 60 and a drawn value of 0.25 the angle is 90 - 0.25 * 60
        // = 75 degrees.
        const float angle = glm::radians(_direction + (_random.Value() - 0.5f) * _spreadAngle);
        particle.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        particle.spin = Draw(_random, _rotationSpeed);
        particle.color = _colors.empty() ? Color::White() : _colors[_random.Next() % _colors.size()];
    }
    _age = 0.0f;
    // Refusing a lifetime of zero also means a burst starts with a divisor above zero for the
    // division in PopulateMesh.
    return !_particles.empty() && _lifetime > 0.0f;
}

void UIParticleBurst::Update() {
    if (!IsPlaying()) return;
    _age += FrameSeconds();
    if (_age >= _lifetime) {
        Stop();
        return;
    }
    SetVerticesDirty();
}

void UIParticleBurst::PopulateMesh(MeshBuilder& mesh, const MeshContext& context) {
    if (!IsPlaying()) return;
    Sprite* sprite = GetSprite();
    // The sprite keeps its proportions: `size` is its width.
    const float aspect = sprite && sprite->NaturalSize().x > 0 ? sprite->NaturalSize().y / sprite->NaturalSize().x : 1.0f;
    AtlasRegion region = context.atlas.White();
    if (sprite) {
        // Made once at the largest size it shows, however the particles grow or shrink.
        const float largest = std::max(_startSize, _endSize) * context.pixelsPerUnit;
        // Sizes going from 20 to 40 at 2 pixels a unit ask for a raster 80 pixels wide, so growing
        // particles do not need a new picture each frame.
        const auto found = context.sprites.Find(*sprite, SpriteCache::RasterSize({largest, largest * aspect}), context.atlas);
        if (!found) return;
        region = *found;
    }
    const Color tint = GetColor() * Tint();
    const glm::vec2 origin = GetRectTransform().GetRect().Center();
    // Same order as `corners` below: lower left, upper left, upper right, lower right. The lower
    // corners take uvMax.y, as v grows down the picture.
    const glm::vec2 uvCorners[4] = {{region.uvMin.x, region.uvMax.y},
                                    {region.uvMin.x, region.uvMin.y},
                                    {region.uvMax.x, region.uvMin.y},
                                    {region.uvMax.x, region.uvMax.y}};
    // A quarter through its lifetime, a burst going from size 20 to 40 shows at 25, with alpha at
    // 0.75 when it fades.
    const float life = _age / _lifetime;
    const float size = _startSize + (_endSize - _startSize) * life;
    if (size <= 0.0f) return;
    const float fade = _fadeOut ? 1.0f - life : 1.0f;
    for (const Particle& particle : _particles) {
        // Depends on the age alone, so the frame rate does not bend the path: gravity 200 after
        // one second has pulled a particle down by 100 units.
        const glm::vec2 centre = origin + particle.velocity * _age + glm::vec2(0.0f, -0.5f * _gravity * _age * _age);
        const float turn = glm::radians(particle.spin * _age);
        // Half the width and half the height, both turned by the spin; adding and subtracting them
        // from the centre gives the four corners.
        const glm::vec2 across = glm::vec2(std::cos(turn), std::sin(turn)) * (size * 0.5f);
        const glm::vec2 up = glm::vec2(-std::sin(turn), std::cos(turn)) * (size * aspect * 0.5f);
        Color color = tint * particle.color;
        color.a *= fade;
        const Color32 vertexColor = color.ToColor32();
        const glm::vec2 corners[4] = {centre - across - up, centre - across + up, centre + across + up, centre + across - up};
        const std::uint32_t first = mesh.AddVertex(corners[0], vertexColor, uvCorners[0]);
        for (int corner = 1; corner < 4; ++corner) mesh.AddVertex(corners[corner], vertexColor, uvCorners[corner]);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
}

void UIParticleBurst::Describe(Serialization::TypeBuilder<UIParticleBurst>& type) {
    type.Base<UIEffect>();
    type.Field("count", &UIParticleBurst::_count).Min(0);
    type.Field("colors", &UIParticleBurst::_colors);
    type.Field("speed", &UIParticleBurst::_speed);
    type.Field("direction", &UIParticleBurst::_direction);
    type.Field("spreadAngle", &UIParticleBurst::_spreadAngle).Min(0).Max(360);
    type.Field("gravity", &UIParticleBurst::_gravity);
    type.Field("rotationSpeed", &UIParticleBurst::_rotationSpeed);
    type.Field("lifetime", &UIParticleBurst::_lifetime).Above(0);
    type.Field("startSize", &UIParticleBurst::_startSize).Min(0);
    type.Field("endSize", &UIParticleBurst::_endSize).Min(0);
    type.Field("fadeOut", &UIParticleBurst::_fadeOut);
    type.Field("randomSeed", &UIParticleBurst::_randomSeed).Min(0);
}

} // namespace Engine::UI
