#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

#include <cstdint>

namespace Engine {
class Material;
}

namespace Engine::UI {

class Sprite;

/// How an Image lays its sprite over its rectangle.
enum class ImageType {
    Simple, // stretched over the rectangle (or fitted, keeping its proportions)
    Sliced, // the sprite's border kept, its middle stretched: panels and buttons of any size
    Filled, // only a part shown, from one side or round from the top: bars and timers
};
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A sprite, or a plain colour when it has none, over the element's rectangle. A material with a
/// "_FillAmount" property (the "UI/Fill" shader) drives how much of a filled image shows, so a
/// bar can be filled by its own material copy.
class Image final : public Graphic {
public:
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    /// 0 to 1 of the picture shown when filled (horizontal from the left, vertical from the
    /// bottom, or clockwise from the top unless the origin is flipped).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillFromEnd() const { return _fillFromEnd; }
    void SetFillFromEnd(bool value);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);

    /// The material read for "_FillAmount"; null for none. The image does not own it.
    Material* GetMaterial() const { return _material.Get(); }
    void SetMaterial(Material* material);
    /// Redraws the image after its material's values changed (done by itself every frame too).
    void SetMaterialDirty() { SetVerticesDirty(); }

    static void Describe(Serialization::TypeBuilder<Image>& type);

protected:
    void PopulateMesh(MeshBuilder& mesh, const MeshContext& context) override;
    bool ChangedOutside() override;

private:
    /// The fraction shown now: the material's "_FillAmount" when it has one, else FillAmount.
    float ShownFill() const;
    void AddSimple(MeshBuilder& mesh, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) const;
    void AddSliced(MeshBuilder& mesh, const Rect& rect, const MeshContext& context) const;
    void AddFilled(MeshBuilder& mesh, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) const;

    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    bool _fillFromEnd = false;
    bool _preserveAspect = false;
    Ref<Material> _material;
    std::uint64_t _materialChanges = 0;
};

} // namespace Engine::UI
