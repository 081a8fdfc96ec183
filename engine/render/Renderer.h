#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <memory>

namespace Engine {

class RenderQueue;
class MaterialAsset;
namespace Serialization {
template <class T>
class TypeBuilder;
}

/// Base of everything drawn: a material, a sorting order and its object's layer. Renderers share
/// a material until one asks for its own with GetMaterial: that first call copies the material,
/// and the copy lives (and dies) with the renderer.
class Renderer : public Component {
public:
    /// The material drawn with (its own copy once one was made); null when none is set or its
    /// owner destroyed it.
    Material* SharedMaterial() const { return _material.Get(); }
    /// Draws with `material`, shared with whoever else uses it.
    void SetSharedMaterial(Material* material);
    /// The renderer's own material: the first call copies the shared one (later calls answer the
    /// same copy); null when there is nothing to copy.
    Material* GetMaterial();
    /// Makes `material` the renderer's own (no copy is taken; its owner still destroys it).
    void SetMaterial(Material* material);

    /// Higher orders draw over lower ones whatever their depth.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The render layer: its object's layer.
    int Layer() const { return GetGameObject().Layer(); }

    /// Hands the queue what it shows this frame; called once for each camera that draws its layer,
    /// only while it is active and enabled.
    virtual void Submit(RenderQueue& queue) const = 0;

    /// Documents give a renderer its material asset and sorting order.
    static void Describe(Serialization::TypeBuilder<Renderer>& type);

protected:
    /// Starts drawing with the authored material, when the document gave one.
    void Awake() override;

private:
    void Assign(Material* material, bool own);

    Ref<Material> _material;
    bool _own = false;
    std::unique_ptr<Material> _copy; // the copy GetMaterial made, while it is the one drawn
    int _sortingOrder = 0;
    Ref<MaterialAsset> _authoredMaterial;
};

} // namespace Engine
