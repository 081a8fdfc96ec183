#pragma once
#include "engine/math/Color32.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A picture in memory: 8-bit RGBA pixels, rows from the top. Shader routines paint into it,
/// text is rasterised into it, and screenshots are read back and written out as one.
///
/// Each picture has a key of its own (a copy gets a new one) and a version that its owner bumps
/// with MarkChanged after writing pixels, so a backend can keep its upload from frame to frame and
/// send it again only when it changed.
class Image {
public:
    Image() : _key(NextKey()) {}
    Image(int width, int height, Color32 fill = {});
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    /// Never shared by two pictures of one run.
    std::uint64_t Key() const { return _key; }
    /// Changes each time MarkChanged is called.
    std::uint64_t Version() const { return _version; }
    /// Tells backends that the pixels changed since they were last drawn.
    void MarkChanged() { ++_version; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The pixel at column x, row y (row 0 is the top); both must be inside the image.
    Color32 At(int x, int y) const { return _pixels[Index(x, y)]; }
    void Set(int x, int y, Color32 c) { _pixels[Index(x, y)] = c; }
    const std::vector<Color32>& Pixels() const { return _pixels; }
    std::vector<Color32>& Pixels() { return _pixels; }

    /// Writes the image as a PNG, replacing `file` only once the whole picture is written. False,
    /// with the reason in `error`, when the picture cannot be encoded or the file written.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
    /// Reads a PNG (or any picture SDL_image knows); nothing, with the reason in `error`, when the
    /// file is missing or not a picture.
    static std::optional<Image> LoadPng(const std::filesystem::path& file, std::string& error);

private:
    static std::uint64_t NextKey();
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    std::uint64_t _key;
    std::uint64_t _version = 0;
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

} // namespace Engine
