#pragma once
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// A world-space text label centred on its object, lying in the object's x-y plane and readable
/// from either side. Its size is the height of one line in world units (times the object's
/// scale); its colour is its own (the material is not used).
class TextRenderer final : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float lineHeight) { _fontSize = lineHeight; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void Submit(RenderQueue& queue) const override;

    static void Describe(Serialization::TypeBuilder<TextRenderer>& type);

private:
    std::string _text;
    float _fontSize = 0.5f;
    Color _color = Color::White();
};

} // namespace Engine
