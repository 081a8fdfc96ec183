#pragma once
// Inside the engine only: draws backend-neutral frames through an SDL renderer.
#include "engine/render/Frame.h"

struct SDL_Renderer;

namespace Engine {

/// Clears and draws every pass of the frame with SDL_RenderGeometry, uploading its pictures as
/// textures for the duration of the call.
void DrawFrameWithSdl(SDL_Renderer* renderer, const Frame& frame);

} // namespace Engine
