#pragma once
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace Engine {

/// Turns text into pictures with SDL2_ttf and the DejaVu font: white glyphs on transparent
/// pixels, for world-space labels to tint. Pictures are kept by text, so a label that does not
/// change is rasterised once. Made only when something is actually drawn.
class TextRasterizer {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int kPixelHeight = 48; // glyphs are drawn this big and scaled to the label

    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// The picture of `text` (lines split at '\n'); null for empty text or when the font is
    /// missing (logged once).
    std::shared_ptr<const Image> Render(const std::string& text);
    /// The height in picture pixels of one line of text.
    int LineHeight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
