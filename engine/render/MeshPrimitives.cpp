// The lists behind Mesh::Primitive.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

class Builder {
public:
    /// `segments` around the curved shapes, `rings` from pole to pole of the sphere.
    Builder(int segments, int rings) : _segments(segments), _rings(rings) {}
    int Rings() const { return _rings; }

    /// One triangle, turned so that its front faces away from the origin (every primitive is
    /// convex around it).
    void Outward(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
        const glm::vec3 normal = glm::cross(b - a, c - a);
        if (glm::dot(normal, normal) < 1e-12f) return; // a sliver at a pole
        if (glm::dot(normal, (a + b + c) / 3.0f) < 0.0f) {
            std::swap(b, c);
            std::swap(ub, uc);
        }
        Add(a, ua);
        Add(b, ub);
        Add(c, uc);
    }
    /// A flat rectangle seen from its front: `right` to the viewer's right, `up` upward.
    void Face(glm::vec3 origin, glm::vec3 right, glm::vec3 up, glm::vec2 uv0 = {0, 0}, glm::vec2 uv1 = {1, 1}) {
        const glm::vec3 bl = origin, tl = origin + up, tr = origin + up + right, br = origin + right;
        const glm::vec2 ubl = uv0, utl{uv0.x, uv1.y}, utr = uv1, ubr{uv1.x, uv0.y};
        Add(bl, ubl), Add(tl, utl), Add(tr, utr);
        Add(bl, ubl), Add(tr, utr), Add(br, ubr);
    }
    /// Revolves a profile of (radius, height) points, bottom to top, about the y axis.
    void Lathe(const std::vector<glm::vec2>& profile) {
        const int segments = _segments;
        const float step = 2.0f * std::numbers::pi_v<float> / segments;
        auto at = [&](std::size_t j, int k) {
            return glm::vec3(profile[j].x * std::cos(step * k), profile[j].y, profile[j].x * std::sin(step * k));
        };
        const float bottom = profile.front().y, height = profile.back().y - bottom;
        auto uv = [&](std::size_t j, int k) {
            return glm::vec2(static_cast<float>(k) / segments, (profile[j].y - bottom) / height);
        };
        for (std::size_t j = 0; j + 1 < profile.size(); ++j)
            for (int k = 0; k < segments; ++k) {
                Outward(at(j, k), at(j, k + 1), at(j + 1, k + 1), uv(j, k), uv(j, k + 1), uv(j + 1, k + 1));
                Outward(at(j, k), at(j + 1, k + 1), at(j + 1, k), uv(j, k), uv(j + 1, k + 1), uv(j + 1, k));
            }
    }
    Mesh::Data Take() { return std::move(_data); }

private:
    void Add(glm::vec3 p, glm::vec2 uv) {
        _data.indices.push_back(static_cast<std::uint32_t>(_data.positions.size()));
        _data.positions.push_back(p);
        _data.uvs.push_back(uv);
    }
    int _segments;
    int _rings;
    Mesh::Data _data;
};

// Half circle points of radius 0.5 around height `centre`, from angle `from` to `to` (0 is the
// bottom pole, pi the top one).
void AddArc(std::vector<glm::vec2>& profile, float centre, int from, int to, int rings) {
    for (int i = from; i <= to; ++i) {
        const float a = std::numbers::pi_v<float> * i / rings;
        profile.push_back({std::max(0.0f, 0.5f * std::sin(a)), centre - 0.5f * std::cos(a)});
    }
}

} // namespace

Mesh::Data PrimitiveData(PrimitiveType type, int segments, int rings) {
    Builder b(segments, rings);
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    switch (type) {
    case PrimitiveType::Box:
        b.Face({-0.5f, -0.5f, -0.5f}, x, y);  // -z
        b.Face({0.5f, -0.5f, 0.5f}, -x, y);   // +z
        b.Face({0.5f, -0.5f, -0.5f}, z, y);   // +x
        b.Face({-0.5f, -0.5f, 0.5f}, -z, y);  // -x
        b.Face({-0.5f, 0.5f, -0.5f}, x, z);   // +y
        b.Face({-0.5f, -0.5f, 0.5f}, x, -z);  // -y
        break;
    case PrimitiveType::Cylinder:
        b.Lathe({{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
        break;
    case PrimitiveType::Sphere: {
        std::vector<glm::vec2> profile;
        AddArc(profile, 0.0f, 0, b.Rings(), b.Rings());
        b.Lathe(profile);
        break;
    }
    case PrimitiveType::Capsule: {
        std::vector<glm::vec2> profile;
        AddArc(profile, -0.5f, 0, b.Rings() / 2, b.Rings());
        AddArc(profile, 0.5f, b.Rings() / 2, b.Rings(), b.Rings());
        b.Lathe(profile);
        break;
    }
    case PrimitiveType::Plane:
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                b.Face({-5.0f + i, 0.0f, -5.0f + j}, x, z, {i / 10.0f, j / 10.0f}, {(i + 1) / 10.0f, (j + 1) / 10.0f});
        break;
    case PrimitiveType::Quad:
        b.Face({-0.5f, -0.5f, 0.0f}, x, y);
        break;
    }
    return b.Take();
}

} // namespace Engine
