/*
 * Turns a sprite, or a plain white area, into quads or a fan of triangles over the element's
 * rectangle. Setters that change the look only ask for a rebuild; PopulateMesh later fits the
 * rectangle, chooses between the simple, sliced and filled layouts and emits the vertices. The
 * simple and filled paths share one atlas lookup sized by the rectangle, while the sliced path
 * makes its own, sized by the sprite. A material with the fill property takes over both the choice
 * of layout and the amount shown, and ChangedOutside watches its change count.
 */
#include "engine/ui/Image.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine::UI {

static auto DescribeEnum(ImageType) {
    using E = Serialization::EnumName<ImageType>;
    return std::array{E{"Simple", ImageType::Simple}, E{"Sliced", ImageType::Sliced}, E{"Filled", ImageType::Filled}};
}

static auto DescribeEnum(FillMethod) {
    using E = Serialization::EnumName<FillMethod>;
    return std::array{E{"Horizontal", FillMethod::Horizontal}, E{"Vertical", FillMethod::Vertical},
                      E{"Radial360", FillMethod::Radial360}};
}

namespace {

int FillAmountId() {
    static const int id = Shader::PropertyToID("_FillAmount");
    return id;
}

// The atlas area of `sprite` made `pixels` big, or the white area (a plain colour) without one.
AtlasRegion RegionOf(Sprite* sprite, glm::vec2 pixels, const MeshContext& context) {
    if (sprite) {
        if (const auto region = context.sprites.Find(*sprite, SpriteCache::RasterSize(pixels), context.atlas))
            return *region;
        return {}; // not drawable: an empty area, nothing shows
    }
    return context.atlas.White();
}

} // namespace

void Image::SetSprite(Sprite* sprite) {
    if (_sprite.Get() == sprite) return;
    _sprite = sprite;
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (type == _type) return;
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == _fillMethod) return;
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change and asks
    // for no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillFromEnd(bool value) {
    if (value == _fillFromEnd) return;
    _fillFromEnd = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == _preserveAspect) return;
    _preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetMaterial(Material* material) {
    _material = material;
    // Taking the count now keeps ChangedOutside from reporting changes made before the material
    // was assigned. Assigning the same material again still asks for a rebuild.
    _materialChanges = material ? material->ChangeCount() : 0;
    SetVerticesDirty();
}

// Stores the new count while reporting the change, so several changes between two calls cause one
// rebuild. UpdateMesh must act on the answer, since a second call would return false.
bool Image::ChangedOutside() {
    const Material* material = _material.Get();
    if (!material || material->ChangeCount() == _materialChanges) return false;
    _materialChanges = material->ChangeCount();
    return true;
}

// The material's value is clamped here because it does not pass through SetFillAmount. While it is
// in force, _fillAmount is kept but has no effect.
float Image::ShownFill() const {
    const Material* material = _material.Get();
    if (material && material->HasProperty(FillAmountId())) return std::clamp(material->GetFloat(FillAmountId()), 0.0f, 1.0f);
    return _fillAmount;
}

void Image::PopulateMesh(MeshBuilder& mesh, const MeshContext& context) {
    Rect rect = GetRectTransform().GetRect();
    // An empty rectangle leaves the mesh empty, and AddFilled can divide by the rectangle's size
    // without meeting zero.
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    Sprite* sprite = _sprite.Get();
    if (_preserveAspect && sprite && sprite->NaturalSize().x > 0 && sprite->NaturalSize().y > 0) {
        const glm::vec2 natural = sprite->NaturalSize();
        // The smaller ratio makes the whole picture fit, and the space left over is split evenly.
        // A 50 by 50 sprite in a 200 by 100 rectangle gets min(4, 2) = 2, becomes 100 by 100 and
        // moves 50 to the right.
        const float scale = std::min(rect.size.x / natural.x, rect.size.y / natural.y);
        const glm::vec2 fitted = natural * scale;
        rect = {rect.min + (rect.size - fitted) * 0.5f, fitted};
    }
    // A material with the fill property makes any type behave as filled, so a sliced image given
    // one loses its fixed borders.
    const bool filled = _type == ImageType::Filled || (_material.Get() && _material->HasProperty(FillAmountId()));
    if (_type == ImageType::Sliced && sprite && sprite->HasBorder() && !filled) {
        AddSliced(mesh, rect, context);
        return;
    }
    const AtlasRegion region = RegionOf(sprite, rect.size * context.pixelsPerUnit, context);
    // An empty region with a sprite means the cache had nothing to draw. Without a sprite the
    // region is the white area, which goes on to be drawn.
    if (region.size == glm::ivec2(0) && sprite) return;
    if (filled)
        AddFilled(mesh, rect, region.uvMin, region.uvMax);
    else
        AddSimple(mesh, rect, region.uvMin, region.uvMax);
}

void Image::AddSimple(MeshBuilder& mesh, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) const {
    mesh.AddQuad(rect, VertexColor(), uvMin, uvMax);
}

void Image::AddSliced(MeshBuilder& mesh, const Rect& rect, const MeshContext& context) const {
    Sprite& sprite = *_sprite.Get();
    // The whole picture is made at its own size on screen; its border stays that size.
    const float unitsPerSvg = 1.0f / sprite.PixelsPerUnit();
    // The rectangle plays no part here, so resizing a panel asks for the same raster size. A
    // sprite 64 wide with 2 pixels per unit, at 3 frame pixels per canvas unit, is requested 64 /
    // 2 * 3 = 96 pixels wide.
    const glm::vec2 pixels = sprite.NaturalSize() * unitsPerSvg * context.pixelsPerUnit;
    const auto found = context.sprites.Find(sprite, SpriteCache::RasterSize(pixels), context.atlas);
    if (!found) return;
    const AtlasRegion& region = *found;
    const glm::vec4 border = sprite.Border() * unitsPerSvg; // left, bottom, right, top in canvas units
    // A rectangle smaller than its borders shrinks them in proportion.
    const float shrinkX = std::min(1.0f, border.x + border.z > 0 ? rect.size.x / (border.x + border.z) : 1.0f);
    // Borders of 12 and 8 in a height of 10 give 10 / 20 = 0.5, so they become 6 and 4 and leave
    // no middle. Without borders the factor stays 1 and nothing is divided by zero.
    const float shrinkY = std::min(1.0f, border.y + border.w > 0 ? rect.size.y / (border.y + border.w) : 1.0f);
    const float xs[4] = {rect.min.x, rect.min.x + border.x * shrinkX, rect.Max().x - border.z * shrinkX, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y * shrinkY, rect.Max().y - border.w * shrinkY, rect.Max().y};
    // Texture rows run from the top: the bottom border is at the end of the picture.
    const glm::vec2 uvSize = region.uvMax - region.uvMin;
    const glm::vec2 natural = sprite.NaturalSize();
    // Texture cuts use the unshrunk border as a share of the natural size: 16 of 64 takes a
    // quarter of the region. A shrunken border therefore shows its whole artwork, squeezed,
    // instead of a cropped piece.
    const float us[4] = {region.uvMin.x, region.uvMin.x + uvSize.x * sprite.Border().x / natural.x,
                         region.uvMax.x - uvSize.x * sprite.Border().z / natural.x, region.uvMax.x};
    const float vs[4] = {region.uvMax.y, region.uvMax.y - uvSize.y * sprite.Border().y / natural.y,
                         region.uvMin.y + uvSize.y * sprite.Border().w / natural.y, region.uvMin.y};
    const Color32 color = VertexColor();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            // Missing borders or a squeezed-out middle give cells with no area, which need no
            // quad.
            if (cell.size.x <= 0.0f || cell.size.y <= 0.0f) continue;
            // Row 0 is the bottom one and vs falls as rows rise, so vs[row + 1] is the smaller v
            // and belongs in the minimum corner.
            mesh.AddQuad(cell, color, {us[column], vs[row + 1]}, {us[column + 1], vs[row]});
        }
}

void Image::AddFilled(MeshBuilder& mesh, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) const {
    const float fill = ShownFill();
    if (fill <= 0.0f) return;
    const Color32 color = VertexColor();
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = rect;
        glm::vec2 lo = uvMin, hi = uvMax;
        part.size[axis] = rect.size[axis] * fill;
        // The part keeps its far edge when filling from the end. With a width of 200 from x = 0
        // and a fill of 0.25, it is 50 wide and starts at 150; the texture range is cut by the
        // same fraction, so the picture is revealed, not squashed.
        if (_fillFromEnd) part.min[axis] = rect.Max()[axis] - part.size[axis];
        // Texture x runs with the rectangle; texture y runs against it (rows from the top).
        if (axis == 0) {
            const float u0 = _fillFromEnd ? uvMax.x - (uvMax.x - uvMin.x) * fill : uvMin.x;
            lo.x = u0;
            hi.x = u0 + (uvMax.x - uvMin.x) * fill;
        } else {
            // The bottom of the picture lies at uvMax.y, so a fill from the bottom keeps the high
            // end of the range, and one from the top keeps the low end.
            const float height = (uvMax.y - uvMin.y) * fill;
            if (_fillFromEnd) hi.y = uvMin.y + height;
            else lo.y = uvMax.y - height;
        }
        mesh.AddQuad(part, color, lo, hi);
        return;
    }
    // Round from the top, clockwise (counter-clockwise from the end): a fan of thin wedges whose
    // outer points run along the rectangle's edge.
    constexpr int kWedges = 48;
    const glm::vec2 centre = rect.Center();
    auto uvAt = [&](glm::vec2 p) {
        const glm::vec2 t = (p - rect.min) / rect.size;
        return glm::vec2(uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y - (uvMax.y - uvMin.y) * t.y);
    };
    auto edgePoint = [&](float angle) {
        const glm::vec2 direction(std::sin(angle), std::cos(angle));
        const glm::vec2 half = rect.size * 0.5f;
        // The nearer of the two edges along the ray decides the reach; 1e9 stands in for an axis
        // the ray does not move on. With half sizes of 100 and 50, angle 0 points straight up,
        // gives min(1e9, 50) = 50 and lands on the middle of the top edge.
        const float reach = std::min(direction.x != 0 ? half.x / std::abs(direction.x) : 1e9f,
                                     direction.y != 0 ? half.y / std::abs(direction.y) : 1e9f);
        return centre + direction * reach;
    };
    const float total = 2.0f * std::numbers::pi_v<float> * fill;
    // The wedge count follows the fill, keeping the angular step about the same: 0.25 gives 12
    // wedges over a quarter turn, 7.5 degrees each. Tiny fills still get one.
    const int wedges = std::max(1, static_cast<int>(std::ceil(kWedges * fill)));
    const std::uint32_t hub = mesh.AddVertex(centre, color, uvAt(centre));
    const float turn = _fillFromEnd ? -1.0f : 1.0f;
    // Each wedge shares the hub and the previous edge point, so the loop adds one vertex per
    // triangle.
    std::uint32_t previous = mesh.AddVertex(edgePoint(0.0f), color, uvAt(edgePoint(0.0f)));
    for (int i = 1; i <= wedges; ++i) {
        const glm::vec2 p = edgePoint(turn * total * static_cast<float>(i) / wedges);
        const std::uint32_t next = mesh.AddVertex(p, color, uvAt(p));
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

void Image::Describe(Serialization::TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("type", &Image::_type);
    type.Field("fillMethod", &Image::_fillMethod);
    type.Field("fillAmount", &Image::_fillAmount).Min(0).Max(1);
    type.Field("fillFromEnd", &Image::_fillFromEnd);
    type.Field("preserveAspect", &Image::_preserveAspect);
}

} // namespace Engine::UI
