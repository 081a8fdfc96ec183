/*
 * Draws a string and its inline sprites as quads placed on whole pixels, and tells layouts how
 * much room it wants. Setters store a changed value and mark the mesh dirty; Items() turns the
 * string into items when they are next needed, and PreferredHeight and PopulateMesh each feed them
 * to a TextLayout. Measuring takes its scale from the canvas above, building takes it from the
 * context, and both divide pixels back to canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCache.h"
#include "engine/ui/UISystem.h"

#include <array>
#include <cmath>

namespace Engine::UI {

static auto DescribeEnum(TextAlignment) {
    using E = Serialization::EnumName<TextAlignment>;
    return std::array{E{"TopLeft", TextAlignment::TopLeft},         E{"TopCenter", TextAlignment::TopCenter},
                      E{"TopRight", TextAlignment::TopRight},       E{"MiddleLeft", TextAlignment::MiddleLeft},
                      E{"MiddleCenter", TextAlignment::MiddleCenter}, E{"MiddleRight", TextAlignment::MiddleRight},
                      E{"BottomLeft", TextAlignment::BottomLeft},   E{"BottomCenter", TextAlignment::BottomCenter},
                      E{"BottomRight", TextAlignment::BottomRight}};
}

namespace {

// A font size of 36 at 1.5 pixels a unit gives 54; a negative product gives 0.
int PixelSizeOf(float fontSize, float pixelsPerUnit) {
    return std::max(0, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

// Frame pixels per canvas unit where `object` is drawn: its canvas's scale (1 outside a canvas).
float ScaleOf(const GameObject& object) {
    // The nearest enabled canvas at or above the object decides; a disabled one is passed over and
    // the walk goes on upwards.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas->ScaleFactor();
    return 1.0f;
}

} // namespace

Text::Text() { SetRaycastTarget(false); }

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    SetVerticesDirty();
}

void Text::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAlignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    SetVerticesDirty();
}

void Text::SetWordWrap(bool value) {
    if (value == _wordWrap) return;
    _wordWrap = value;
    SetVerticesDirty();
}

void Text::SetRichText(bool value) {
    if (value == _richText) return;
    _richText = value;
    SetVerticesDirty();
}

void Text::SetAutoSize(bool value) {
    if (value == _autoSize) return;
    _autoSize = value;
    SetVerticesDirty();
}

void Text::SetFontSizeMin(float size) {
    if (size == _fontSizeMin) return;
    _fontSizeMin = size;
    SetVerticesDirty();
}

// The impossible count makes Items() read again even when the new list is as long as the old, and
// the version it raises discards the sizes PreferredHeight kept.
void Text::SetSprites(std::vector<Ref<Sprite>> sprites) {
    if (sprites == _sprites) return;
    _sprites = std::move(sprites);
    _itemsSprites = ~std::size_t{0}; // a sprite of the same index may now have other proportions
    SetVerticesDirty();
}

const std::vector<TextItem>& Text::Items() {
    // Compares what the items were read from with what is set now, the whole string included; the
    // version stands for all three in Measure.
    if (_itemsText != _text || _itemsRich != _richText || _itemsSprites != _sprites.size()) {
        _items = ReadTextItems(_text, _richText, _sprites.size());
        _itemsText = _text;
        _itemsRich = _richText;
        _itemsSprites = _sprites.size();
        ++_itemsVersion;
    }
    return _items;
}

std::vector<glm::vec2> Text::SpriteSizes() const {
    std::vector<glm::vec2> sizes;
    sizes.reserve(_sprites.size());
    // An empty reference keeps its place with a zero size, so indices still match the list and the
    // sprite takes no width.
    for (const Ref<Sprite>& sprite : _sprites) sizes.push_back(sprite.Get() ? sprite->NaturalSize() : glm::vec2(0.0f));
    return sizes;
}

float Text::PreferredWidth() {
    // Called for its side effect: it brings both parts of _preferred up to date.
    PreferredHeight();
    return _preferred.x;
}

float Text::PreferredHeight() {
    const std::vector<TextItem>& items = Items();
    const float scale = ScaleOf(GetGameObject());
    if (scale <= 0.0f) return 0.0f;
    const float width = GetRectTransform().GetRect().size.x;
    // The rectangle's width counts only when wrapping; otherwise -1 keeps a resize from forcing a
    // new measure. Auto size plays no part, as the full font size is measured.
    const Measure measure{_itemsVersion, scale, _fontSize, _wordWrap, _wordWrap ? width : -1.0f};
    if (measure == _measured) return _preferred.y;
    _measured = measure;
    // Measured at the scale it is drawn at, so a layout gives it exactly the room its glyphs take.
    GlyphCache& glyphs = GetScene().System<UISystem>().Glyphs();
    const std::vector<glm::vec2> sprites = SpriteSizes();
    const int pixelSize = PixelSizeOf(_fontSize, scale);
    // The width comes from unwrapped lines even with wrapping on, so it does not depend on the
    // width a layout has given: 300 pixels at scale 1.5 ask for 200 units.
    const TextLayout unwrapped(items, sprites, pixelSize, TextLayout::kNoWrap, glyphs);
    _preferred = glm::vec2(unwrapped.Size()) / scale;
    if (_wordWrap) {
        const TextLayout wrapped(items, sprites, pixelSize, width * scale, glyphs);
        _preferred.y = static_cast<float>(wrapped.Size().y) / scale;
    }
    return _preferred.y;
}

void Text::PopulateMesh(MeshBuilder& mesh, const MeshContext& context) {
    const float ppu = context.pixelsPerUnit;
    const Rect rect = GetRectTransform().GetRect();
    const std::vector<TextItem>& items = Items();
    if (items.empty() || ppu <= 0.0f) return;
    const std::vector<glm::vec2> sprites = SpriteSizes();
    int pixelSize = PixelSizeOf(_fontSize, ppu);
    // With the default sizes and 1.5 pixels a unit, the search runs from 27 to 54 pixels.
    if (_autoSize)
        pixelSize = TextLayout::FittingPixelSize(items, sprites, PixelSizeOf(_fontSizeMin, ppu), pixelSize, rect.size * ppu,
                                                 _wordWrap, context.glyphs);
    const TextLayout layout(items, sprites, pixelSize, _wordWrap ? rect.size.x * ppu : TextLayout::kNoWrap, context.glyphs);
    // AddSprite dereferences the metrics and relies on this return. ShownFontSize keeps its former
    // value when nothing is drawn.
    if (!layout.Metrics()) return;
    _shownFontSize = static_cast<float>(pixelSize) / ppu;

    const Color32 plain = VertexColor();
    // White in place of the text's own colour: under a white tint, a red glyph in a half-clear
    // blue text shows as half-clear red.
    const Color alphaAndTint = Color(1.0f, 1.0f, 1.0f, GetColor().a) * Tint();
    // A sprite keeps its own colours; the text's alpha and tint still fade and press it.
    const Color32 spriteColor = alphaAndTint.ToColor32();
    for (std::size_t line = 0; line < layout.Lines().size(); ++line) {
        const TextLayout::Line& placedLine = layout.Lines()[line];
        const glm::ivec2 origin = layout.LineOrigin(line, rect, ppu, _alignment);
        for (std::size_t i = placedLine.first; i < placedLine.first + placedLine.count; ++i) {
            const TextLayout::Placed& placed = layout.Items()[i];
            const TextItem& item = items[placed.item];
            const glm::ivec2 pen = origin + glm::ivec2(placed.x, 0);
            if (item.kind == TextItemKind::Sprite) {
                AddSprite(mesh, context, layout, item, pen, placed.advance, spriteColor);
                continue;
            }
            if (item.kind != TextItemKind::Glyph) continue;
            const GlyphPicture* picture = context.glyphs.Picture(pixelSize, item.codepoint, context.atlas);
            if (!picture) continue;
            // Whole pixels from the pivot: the interface snaps the pivot, and the glyph follows exactly.
            const glm::ivec2 topLeft = pen + picture->offset;
            const glm::ivec2 size = picture->region.size;
            const Color32 color = item.colored ? (Color::FromColor32(item.color) * alphaAndTint).ToColor32() : plain;
            // The quad starts at its lowest corner and y grows upwards: a top at 40 with a height
            // of 12 starts at 28, before the division to canvas units.
            mesh.AddQuad({glm::vec2(topLeft.x, topLeft.y - size.y) / ppu, glm::vec2(size) / ppu}, color,
                         picture->region.uvMin, picture->region.uvMax);
        }
    }
}

void Text::AddSprite(MeshBuilder& mesh, const MeshContext& context, const TextLayout& layout, const TextItem& item,
                     glm::ivec2 pen, int width, Color32 color) const {
    const Sprite* sprite = _sprites[static_cast<std::size_t>(item.sprite)].Get();
    const FontMetrics& metrics = *layout.Metrics();
    // Sprites stand from the descent to the ascent of the line: with an ascent of 40 and a descent
    // of 12 the box is 52 high and starts 12 below the baseline. The width is the advance the
    // layout gave, worked out from the sprite's proportions.
    const glm::ivec2 size(width, metrics.ascent + metrics.descent);
    if (!sprite || size.x <= 0 || size.y <= 0) return;
    // Asks for the exact size, without RasterSize, so that the picture's pixels match the quad's
    // one to one.
    const auto region = context.sprites.Find(*sprite, size, context.atlas);
    if (!region) return;
    const float ppu = context.pixelsPerUnit;
    mesh.AddQuad({glm::vec2(pen.x, pen.y - metrics.descent) / ppu, glm::vec2(size) / ppu}, color, region->uvMin,
                 region->uvMax);
}

// Only settings are described; the items, the measure and the shown size are worked out from them
// again.
void Text::Describe(Serialization::TypeBuilder<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::_text);
    type.Field("fontSize", &Text::_fontSize).Above(0);
    type.Field("alignment", &Text::_alignment);
    type.Field("wordWrap", &Text::_wordWrap);
    type.Field("richText", &Text::_richText);
    type.Field("autoSize", &Text::_autoSize);
    type.Field("fontSizeMin", &Text::_fontSizeMin).Above(0);
    type.Field("sprites", &Text::_sprites);
}

} // namespace Engine::UI
