#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// Sizes written by hand for the layout the element sits in, overriding what its other parts
/// (a text, a group) work out: each value set (not -1) wins over theirs, being of a higher
/// priority. `ignoreLayout` takes the element out of its parent's layout altogether, to be
/// placed by its own rectangle.
class LayoutElement final : public Component, public ILayoutElement {
public:
    static constexpr float kUnset = -1.0f;
    static constexpr int kPriority = 1;

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    void SetMinWidth(float value) { _minWidth = value; }
    void SetMinHeight(float value) { _minHeight = value; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

    float MinWidth() override { return _minWidth; }
    float MinHeight() override { return _minHeight; }
    float PreferredWidth() override { return _preferredWidth; }
    float PreferredHeight() override { return _preferredHeight; }
    float FlexibleWidth() override { return _flexibleWidth; }
    float FlexibleHeight() override { return _flexibleHeight; }
    int LayoutPriority() const override { return kPriority; }

    static void Describe(Serialization::TypeBuilder<LayoutElement>& type);

private:
    bool _ignoreLayout = false;
    float _minWidth = kUnset;
    float _minHeight = kUnset;
    float _preferredWidth = kUnset;
    float _preferredHeight = kUnset;
    float _flexibleWidth = kUnset;
    float _flexibleHeight = kUnset;
};

} // namespace Engine::UI
