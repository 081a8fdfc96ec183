#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/ui/SvgFile.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// A picture of the interface, drawn from an SVG file so that it is made at whatever size it
/// shows on screen. A document names the file (beside the document) and, for pictures that
/// stretch like panels and buttons, the border that stays unstretched:
///
///     {"guid": "...", "type": "Sprite", "fields": {"file": "Panel.svg", "border": [24, 24, 24, 24]}}
///
/// Sizes are in the SVG's own units, `pixelsPerUnit` of them to a canvas unit.
class Sprite final : public Serialization::DataAsset {
public:
    /// The unstretched border in SVG units: left, bottom, right, top.
    glm::vec4 Border() const { return _border; }
    bool HasBorder() const { return _border != glm::vec4(0.0f); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The SVG's own size, in SVG units.
    glm::vec2 NaturalSize() const { return _file.size; }
    /// The SVG's size in canvas units.
    glm::vec2 SizeInUnits() const { return _file.size / _pixelsPerUnit; }
    const std::string& Svg() const { return _file.text; }

    /// A sprite made in code (tests, tools) from SVG text; null when the text has no size.
    static std::unique_ptr<Sprite> FromSvg(std::string svg, glm::vec4 border = glm::vec4(0.0f));

    static void Describe(Serialization::TypeBuilder<Sprite>& type);

private:
    SvgFile _file;
    glm::vec4 _border{0.0f};
    float _pixelsPerUnit = 1.0f;
};

} // namespace Engine::UI
