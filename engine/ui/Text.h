#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::UI {

class Sprite;

/// A text in the interface's font, laid out in its rectangle and drawn at its real pixel size so
/// that it stays sharp on any screen. Its size is the font's em in canvas units. With rich text on
/// it reads <sprite index=N> (or <sprite=N>) for sprite N of its list and <color=#rrggbb> ...
/// </color> (see ReadTextItems). With autoSize it shrinks, no further than fontSizeMin, until it
/// fits its rectangle (prices, names). It measures itself for layouts: its preferred width is its
/// widest line unwrapped, its preferred height that of its lines at its width. A text is no ray
/// target unless asked to be.
class Text final : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& GetText() const { return _text; }
    /// A text equal to the one shown changes nothing.
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool value);
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool value);
    float FontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float size);
    const std::vector<Ref<Sprite>>& Sprites() const { return _sprites; }
    void SetSprites(std::vector<Ref<Sprite>> sprites);

    /// The font size the last build drew with: the set one, or smaller when shrunk to fit.
    float ShownFontSize() const { return _shownFontSize; }

    float PreferredWidth() override;
    float PreferredHeight() override;

    static void Describe(Serialization::TypeBuilder<Text>& type);

protected:
    void PopulateMesh(MeshBuilder& mesh, const MeshContext& context) override;

private:
    struct Measure {
        std::uint64_t itemsVersion = 0;
        float pixelsPerUnit = 0.0f;
        float fontSize = 0.0f;
        bool wordWrap = false;
        float width = -1.0f; // of the rectangle wrapped to
        bool operator==(const Measure&) const = default;
    };

    /// What the text shows, read again only when the text, rich text or sprite count changed.
    const std::vector<TextItem>& Items();
    std::vector<glm::vec2> SpriteSizes() const;
    void AddSprite(MeshBuilder& mesh, const MeshContext& context, const TextLayout& layout, const TextItem& item,
                   glm::ivec2 pen, int width, Color32 color) const;

    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _wordWrap = false;
    bool _richText = true;
    bool _autoSize = false;
    float _fontSizeMin = 18.0f;
    std::vector<Ref<Sprite>> _sprites;

    std::vector<TextItem> _items;
    std::string _itemsText;
    bool _itemsRich = false;
    std::size_t _itemsSprites = 0;
    std::uint64_t _itemsVersion = 0;

    Measure _measured;
    glm::vec2 _preferred{-1.0f};
    float _shownFontSize = 0.0f;
};

} // namespace Engine::UI
