/*
 * Turns the scene into one frame and hands it to the target that is set. BuildFrame serves both
 * OnRender and SaveScreenshot: it gathers the enabled cameras and renderers, runs each camera
 * through the shared queue into a pass of its own, then lets the overlays draw on top. The frame,
 * queue and lists are members that each call refills.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameOverlay.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <utility>

namespace Engine {

RenderSystem::RenderSystem(Scene& scene) : _scene(scene) {}
RenderSystem::~RenderSystem() = default;

glm::ivec2 RenderSystem::ScreenSize() const { return _target ? _target->Size() : Camera::kDefaultPixelSize; }

void RenderSystem::AddOverlay(FrameOverlay& overlay) { _overlays.push_back(&overlay); }
// Drops each entry with this address, so an overlay added twice goes entirely and one never added
// changes nothing.
void RenderSystem::RemoveOverlay(FrameOverlay& overlay) { std::erase(_overlays, &overlay); }

void RenderSystem::OnRender() {
    if (!_target) return;
    _target->Draw(BuildFrame(_target->Size()));
    ++_framesDrawn;
}

const Frame& RenderSystem::BuildFrame(glm::ivec2 size) {
    if (!_text) _text = std::make_unique<TextRasterizer>();
    Frame& frame = _frame.Begin(size);
    _surfaces.BeginFrame();

    _scene.FindObjectsOfType(_cameras);
    std::erase_if(_cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    // By depth, ties in scene order: an insertion sort, as there are few and it needs no buffer.
    for (std::size_t i = 1; i < _cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && _cameras[j]->Depth() < _cameras[j - 1]->Depth(); --j)
            std::swap(_cameras[j], _cameras[j - 1]);
    if (_cameras.empty()) _frame.AddPass().clear = Color::Black();

    _scene.FindObjectsOfType(_renderers);
    std::erase_if(_renderers, [](const Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });

    // Read once, so that animated surfaces show the same moment to every camera of the picture.
    const float time = static_cast<float>(_scene.GetTime().SinceStart());
    for (Camera* camera : _cameras) {
        camera->SetPixelSize(size);
        _queue.Begin(*camera, _lighting, time, _text.get(), &_surfaces);
        for (const Renderer* renderer : _renderers)
            if (camera->CullingMask() & Layers::Mask(renderer->Layer())) renderer->Submit(_queue);
        FramePass& pass = _frame.AddPass();
        // Only a SolidColor camera sets a clear here; a pass without one is drawn over what the
        // cameras of lower depth left.
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) pass.clear = camera->BackgroundColor();
        _queue.Finish(pass, _frame);
    }
    for (FrameOverlay* overlay : _overlays) overlay->DrawOverlay(_frame);
    return frame;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    const glm::ivec2 size = ScreenSize();
    std::unique_ptr<OffscreenTarget> picture = OffscreenTarget::Create(size, error);
    if (!picture) return false;
    // Rebuilds the system's own frame, so a frame reference held from before now shows this
    // picture. _framesDrawn stays as it is, since the target got nothing.
    picture->Draw(BuildFrame(size));
    return picture->SavePng(file, error);
}

} // namespace Engine
