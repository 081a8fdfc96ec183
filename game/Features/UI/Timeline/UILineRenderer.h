#pragma once
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

/// A straight line of `lineThickness` from the centre of `from` towards `target`, drawn up to
/// `lineProgress` (0..1) of its length, in `from`'s space: it lies between the two when its own
/// object stands where `from` does. It is built again every frame, so it follows both as they move.
class UILineRenderer final : public Engine::UI::Graphic {
public:
    void SetEnds(Engine::UI::RectTransform* from, Engine::UI::RectTransform* target);
    float LineProgress() const { return lineProgress; }
    void SetLineProgress(float progress);
    float LineThickness() const { return lineThickness; }
    void SetLineThickness(float thickness);

    static void Describe(Engine::Serialization::TypeBuilder<UILineRenderer>& type);

protected:
    void PopulateMesh(Engine::UI::MeshBuilder& mesh, const Engine::UI::MeshContext& context) override;
    bool ChangedOutside() override { return true; }

private:
    Engine::Ref<Engine::UI::RectTransform> from;
    Engine::Ref<Engine::UI::RectTransform> target;
    float lineThickness = 2.0f;
    float lineProgress = 1.0f;
};
