/*
 * Makes sprites from SVG text, or from a document whose fields are described here along with a
 * check that ties the border to the picture's size.
 */
#include "engine/ui/Sprite.h"

#include "engine/serialization/TypeBuilder.h"

namespace Engine::UI {

std::unique_ptr<Sprite> Sprite::FromSvg(std::string svg, glm::vec4 border) {
    const auto size = SvgSize(svg);
    if (!size) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->_file = {"", std::move(svg), *size};
    sprite->_border = border;
    return sprite;
}

void Sprite::Describe(Serialization::TypeBuilder<Sprite>& type) {
    type.Field("file", &Sprite::_file).Required();
    type.Field("border", &Sprite::_border);
    type.Field("pixelsPerUnit", &Sprite::_pixelsPerUnit).Above(0);
    type.Check([](const Sprite& sprite) -> std::string {
        const glm::vec4 b = sprite._border;
        if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0) return "the border cannot be negative";
        // A picture 64 wide takes 24 left and 24 right, leaving 16 to stretch; 40 and 40 make 80
        // and are refused.
        if (b.x + b.z > sprite._file.size.x || b.y + b.w > sprite._file.size.y)
            return "the border is wider or taller than the picture";
        return {};
    });
}

} // namespace Engine::UI
