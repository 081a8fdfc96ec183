#pragma once
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// A picture in memory drawn by SDL's software renderer: no window and no display needed (it runs
/// under SDL_VIDEODRIVER=dummy). Golden-image tests and headless screenshots draw into it.
class OffscreenTarget final : public RenderTarget {
public:
    /// A target of `size` pixels; null, with the reason in `error`, when SDL cannot make one.
    static std::unique_ptr<OffscreenTarget> Create(glm::ivec2 size, std::string& error);
    ~OffscreenTarget() override;

    glm::ivec2 Size() const override { return _size; }
    void Draw(const Frame& frame) override;

    /// The picture as last drawn (black before the first frame).
    Image ReadPixels() const;
    /// Writes the picture as last drawn; false, with the reason in `error`, when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    struct Impl;
    OffscreenTarget(glm::ivec2 size, std::unique_ptr<Impl> impl);

    glm::ivec2 _size;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
