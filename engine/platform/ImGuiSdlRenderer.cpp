/*
 * Paints ImGui's draw lists through SDL's geometry call. The constructor uploads the font atlas as
 * a texture and gives ImGui its pointer as the texture ID, which draw commands later hand back to
 * Render. Constructor and destructor both use ImGui's IO, so the context must outlive this object.
 */
#include "engine/platform/ImGuiSdlRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "lane-defence SDL renderer";
    // Promises that Render honours VtxOffset, which lets a list with 16-bit indices hold more than
    // 65,536 vertices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // RGBA bytes in memory order, whatever the machine's byte order.
    _font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (_font) {
        // The pitch is in bytes, four per pixel: a 512-pixel row takes 2048.
        SDL_UpdateTexture(_font, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(_font, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_font, SDL_ScaleModeLinear);
    }
    io.Fonts->SetTexID(static_cast<ImTextureID>(_font));
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    // Leaves the atlas without a pointer to the texture about to be destroyed.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    if (_font) SDL_DestroyTexture(_font);
}

void ImGuiSdlRenderer::Render(const ImDrawData& drawData) {
    // ImGui lays out in window points; the renderer may draw at another scale (a logical size).
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    const ImVec2 clipScale(drawData.FramebufferScale.x / scaleX, drawData.FramebufferScale.y / scaleY);
    SDL_Rect previousClip;
    SDL_RenderGetClipRect(_renderer, &previousClip);
    // Kept beside the rectangle because SDL reports an empty one when clipping is off; the restore
    // at the end then passes null to disable clipping again.
    const bool wasClipped = SDL_RenderIsClipEnabled(_renderer);

    for (int list = 0; list < drawData.CmdListsCount; ++list) {
        const ImDrawList& commands = *drawData.CmdLists[list];
        const ImDrawVert* vertices = commands.VtxBuffer.Data;
        const ImDrawIdx* indices = commands.IdxBuffer.Data;
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback) {
                // A callback stands in place of geometry, so nothing is drawn for this command.
                command.UserCallback(&commands, &command);
                continue;
            }
            const ImVec2 origin = drawData.DisplayPos;
            const int left = static_cast<int>((command.ClipRect.x - origin.x) * clipScale.x);
            const int top = static_cast<int>((command.ClipRect.y - origin.y) * clipScale.y);
            const int right = static_cast<int>((command.ClipRect.z - origin.x) * clipScale.x);
            const int bottom = static_cast<int>((command.ClipRect.w - origin.y) * clipScale.y);
            // Empty or inverted rectangles have nothing visible to draw.
            if (right <= left || bottom <= top) continue;
            // ClipRect holds two corners while SDL wants a size: left 10 and right 110 give width
            // 100.
            const SDL_Rect clip{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(_renderer, &clip);

            const ImDrawVert* first = vertices + command.VtxOffset;
            // Indices count from VtxOffset, so only the vertices after it remain: 1000 with offset
            // 600 leaves 400.
            const int vertexCount = commands.VtxBuffer.Size - static_cast<int>(command.VtxOffset);
            // Position, colour and texture coordinates are interleaved in ImDrawVert, so one
            // stride serves all three pointers.
            SDL_RenderGeometryRaw(_renderer, static_cast<SDL_Texture*>(command.GetTexID()), &first->pos.x,
                                  sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert),
                                  &first->uv.x, sizeof(ImDrawVert), vertexCount, indices + command.IdxOffset,
                                  static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
    SDL_RenderSetClipRect(_renderer, wasClipped ? &previousClip : nullptr);
}

} // namespace Engine
