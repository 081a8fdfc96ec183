/*
 * Lays a rasterized string out as one textured quad in world space. Submit gets the picture from
 * the queue's rasterizer, sizes it, turns it towards the viewer's side and adds it to the queue
 * with the label's colour as tint. Nothing is drawn for empty text, or when there is no rasterizer
 * or picture.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextRasterizer.h"

#include <array>
#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void TextRenderer::Submit(RenderQueue& queue) const {
    TextRasterizer* text = queue.Text();
    if (_text.empty() || !text) return;
    std::shared_ptr<const Image> picture = text->Render(_text);
    if (!picture) return;

    const Transform& t = GetTransform();
    const glm::vec3 scale = t.LossyScale();
    // The picture's height in lines times the font size: with _fontSize 0.5, a line height of 56
    // and a 280 by 112 picture, height is 1.0 and width 2.5.
    const float height = _fontSize * static_cast<float>(picture->Height()) / static_cast<float>(text->LineHeight());
    const float width = height * static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    glm::vec3 right = t.Right() * (width * scale.x * 0.5f);
    const glm::vec3 up = t.Up() * (height * scale.y * 0.5f);
    const glm::vec3 centre = t.Position();
    // Seen from behind, the label is laid out the other way so it still reads left to right.
    if (glm::dot(t.Forward(), queue.CameraPosition() - centre) > 0.0f) right = -right;

    // Bottom left, top left, top right, bottom right, matching uvs; already in world space, hence
    // the identity matrix below.
    const std::array<glm::vec3, 4> corners = {centre - right - up, centre - right + up, centre + right + up,
                                              centre + right - up};
    const std::array<glm::vec2, 4> uvs = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    const std::array<std::uint32_t, 6> indices = {0, 1, 2, 0, 2, 3};
    DrawSettings settings;
    settings.sortingOrder = SortingOrder();
    settings.twoSided = true;
    settings.texture = std::move(picture);
    settings.tint = _color;
    queue.Add({corners, indices, uvs, {}}, glm::mat4(1.0f), nullptr, settings);
}


void TextRenderer::Describe(Serialization::TypeBuilder<TextRenderer>& type) {
    type.Base<Renderer>();
    type.Field("text", &TextRenderer::_text);
    type.Field("fontSize", &TextRenderer::_fontSize).Above(0);
    type.Field("color", &TextRenderer::_color);
}

} // namespace Engine
