/*
 * Keeps a cached mesh for a drawn element and rebuilds it only when its inputs moved on. Setters
 * just raise _dirty; UpdateMesh then weighs that flag, the ChangedOutside hook and the values
 * recorded at the last build before it calls PopulateMesh. A rebuild raises _meshVersion, by which
 * a reader can tell a new mesh from the old.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

void Graphic::SetTint(const Color& tint) {
    if (tint == _tint) return;
    _tint = tint;
    _dirty = true;
}

RectTransform& Graphic::GetRectTransform() { return RectOf(GetGameObject()); }

bool Graphic::UpdateMesh(const MeshContext& context) {
    const std::uint64_t rectGeneration = GetRectTransform().Generation();
    // Asked even when _dirty is already set, because an override may record what it saw, as Image
    // does.
    if (ChangedOutside()) _dirty = true;
    if (!_dirty && rectGeneration == _builtRectGeneration && context.pixelsPerUnit == _builtPixelsPerUnit &&
        context.atlas.Generation() == _builtAtlasGeneration)
        return false;
    // Reset before PopulateMesh, so a SetVerticesDirty made during the build survives to the next
    // call.
    _dirty = false;
    _builtRectGeneration = rectGeneration;
    _builtPixelsPerUnit = context.pixelsPerUnit;
    _builtAtlasGeneration = context.atlas.Generation();
    _mesh.Clear();
    PopulateMesh(_mesh, context);
    ++_meshVersion;
    return true;
}

bool Graphic::HitsLocalPoint(glm::vec2 point) { return GetRectTransform().GetRect().Contains(point); }

void Graphic::Describe(Serialization::TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Field("raycastTarget", &Graphic::_raycastTarget);
}

} // namespace Engine::UI
