#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/MeshBuilder.h"

#include <cstdint>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

class Atlas;
class GlyphCache;
class RectTransform;
class SpriteCache;

/// What a graphic may draw with when it builds its mesh.
struct MeshContext {
    /// Frame pixels per canvas unit: pictures and glyphs are made at their size on screen.
    float pixelsPerUnit = 1.0f;
    Atlas& atlas;
    SpriteCache& sprites;
    GlyphCache& glyphs;
};

/// The base of everything the interface draws: a mesh in the element's own space, built from
/// its rectangle, its colour and what it shows, and built again only when one of those changed
/// (SetVerticesDirty), when the rectangle or the screen's scale changed, or when the atlas
/// started over. Graphics that are ray targets are what pointers hit.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha) { SetColor({_color.r, _color.g, _color.b, alpha}); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// A colour laid over the graphic's own (a button's pressed or disabled look).
    void SetTint(const Color& tint);
    Color Tint() const { return _tint; }

    /// The element's rectangle (added to the object when it has none).
    RectTransform& GetRectTransform();

    /// Asks for the mesh to be built again before the next frame is drawn.
    void SetVerticesDirty() { _dirty = true; }
    /// Builds the mesh again when it is due; answers whether it did.
    bool UpdateMesh(const MeshContext& context);
    /// The mesh as last built, and which build it is.
    const MeshBuilder& Mesh() const { return _mesh; }
    std::uint64_t MeshVersion() const { return _meshVersion; }

    /// Whether a point of the element's own space hits it (its rectangle, by default).
    virtual bool HitsLocalPoint(glm::vec2 point);

    static void Describe(Serialization::TypeBuilder<Graphic>& type);

protected:
    /// Fills `mesh` (cleared) with the graphic's look in its own space.
    virtual void PopulateMesh(MeshBuilder& mesh, const MeshContext& context) = 0;
    /// Asked before each frame: whether something the graphic reads from outside changed.
    virtual bool ChangedOutside() { return false; }
    /// The colour its vertices take: its colour under its tint.
    Color32 VertexColor() const { return (_color * _tint).ToColor32(); }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;

    MeshBuilder _mesh;
    bool _dirty = true;
    std::uint64_t _builtRectGeneration = 0;
    float _builtPixelsPerUnit = 0.0f;
    std::uint64_t _builtAtlasGeneration = ~std::uint64_t{0};
    std::uint64_t _meshVersion = 0;
};

/// The rectangle of `object`, added when it has none.
RectTransform& RectOf(GameObject& object);

} // namespace Engine::UI
