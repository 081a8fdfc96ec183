#pragma once

namespace Engine::UI {

/// Glyphs of the interface's font made into pixels at the sizes they show, kept in the atlas.
class GlyphCache {};

} // namespace Engine::UI
