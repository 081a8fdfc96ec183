/*
 * Tracks which material a renderer draws with and whether it counts as its own. The setters and
 * GetMaterial go through Assign, which keeps the material, the own flag and the held copy in step.
 */
#include "engine/render/Renderer.h"

#include "engine/render/MaterialAsset.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void Renderer::Assign(Material* material, bool own) {
    _material = material;
    _own = own;
    if (_copy && _copy.get() != material) _copy.reset(); // a replaced copy has no other owner
}

void Renderer::SetSharedMaterial(Material* material) { Assign(material, false); }

void Renderer::SetMaterial(Material* material) { Assign(material, true); }

Material* Renderer::GetMaterial() {
    Material* current = _material.Get();
    // A material given through SetMaterial counts as own, so it is returned without cloning.
    if (!current || _own) return current;
    std::unique_ptr<Material> copy = current->Clone();
    Material* made = copy.get();
    Assign(made, true);
    _copy = std::move(copy);
    return made;
}

void Renderer::Awake() {
    if (_authoredMaterial) SetSharedMaterial(_authoredMaterial->GetMaterial());
}

void Renderer::Describe(Serialization::TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::_authoredMaterial);
    type.Field("sortingOrder", &Renderer::_sortingOrder);
}

} // namespace Engine
