#include "engine/render/RenderSystem.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameOverlay.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

#include <algorithm>

namespace Engine {

RenderSystem::RenderSystem(Scene& scene) : _scene(scene) {}
RenderSystem::~RenderSystem() = default;

glm::ivec2 RenderSystem::ScreenSize() const { return _target ? _target->Size() : Camera::kDefaultPixelSize; }

void RenderSystem::AddOverlay(FrameOverlay& overlay) { _overlays.push_back(&overlay); }
void RenderSystem::RemoveOverlay(FrameOverlay& overlay) { std::erase(_overlays, &overlay); }

void RenderSystem::OnRender() {
    if (!_target) return;
    _target->Draw(BuildFrame(_target->Size()));
    ++_framesDrawn;
}

Frame RenderSystem::BuildFrame(glm::ivec2 size) {
    if (!_text) _text = std::make_unique<TextRasterizer>();
    Frame frame;
    frame.size = size;

    std::vector<Camera*> cameras;
    for (Camera* camera : _scene.FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    if (cameras.empty()) frame.passes.push_back({Color::Black(), {}});

    std::vector<Renderer*> renderers;
    for (Renderer* renderer : _scene.FindObjectsOfType<Renderer>())
        if (renderer->IsActiveAndEnabled()) renderers.push_back(renderer);

    const float time = static_cast<float>(_scene.GetTime().SinceStart());
    for (Camera* camera : cameras) {
        camera->SetPixelSize(size);
        RenderQueue queue(*camera, _lighting, time, _text.get());
        for (const Renderer* renderer : renderers)
            if (camera->CullingMask() & Layers::Mask(renderer->Layer())) renderer->Submit(queue);
        FramePass& pass = frame.passes.emplace_back();
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) pass.clear = camera->BackgroundColor();
        queue.Finish(pass, frame.textures);
    }
    for (FrameOverlay* overlay : _overlays) overlay->DrawOverlay(frame);
    return frame;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    const glm::ivec2 size = ScreenSize();
    std::unique_ptr<OffscreenTarget> picture = OffscreenTarget::Create(size, error);
    if (!picture) return false;
    picture->Draw(BuildFrame(size));
    return picture->SavePng(file, error);
}

} // namespace Engine
