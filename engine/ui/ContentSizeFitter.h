#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// How a ContentSizeFitter sizes its element along one axis.
enum class FitMode {
    Unconstrained, // left as its rectangle says
    MinSize,       // the least its content needs
    PreferredSize, // what its content would like
};

/// Sizes its own element from what the element's other parts ask for (a text's length, a
/// group's children), along the axes chosen. The rectangle grows and shrinks about its pivot;
/// its anchors stay. Setting an equal size changes nothing, so an unchanged element costs only
/// the measuring.
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

    void ApplyLayout(bool force) override;

    static void Describe(Serialization::TypeBuilder<ContentSizeFitter>& type);

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Engine::UI
