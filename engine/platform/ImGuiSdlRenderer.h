#pragma once
// Internal to the platform module: draws Dear ImGui's frames with an SDL renderer.
#include <SDL.h>

struct ImDrawData;

namespace Engine {

/// Turns Dear ImGui's draw lists into SDL geometry on one renderer: the font atlas becomes an SDL
/// texture, each draw command one clipped, indexed batch. Made after the ImGui context and
/// destroyed before it.
class ImGuiSdlRenderer {
public:
    explicit ImGuiSdlRenderer(SDL_Renderer* renderer);
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    void Render(const ImDrawData& drawData);

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _font = nullptr;
};

} // namespace Engine
