/*
 * Gives each picture its identity and moves pixels between memory and image files through SDL. A
 * key is drawn once at construction, and assignment keeps it and raises the version instead, so a
 * cache keyed on both sees the new pixels. Saving encodes into a string in memory first and
 * touches the disk only once encoding has succeeded. Loading converts whatever was decoded to RGBA
 * bytes, then copies them into a new picture.
 */
#include "engine/render/Image.h"

#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <utility>
#include <memory>

namespace Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL write stream that appends to a string, so the encoded picture can go through the
// atomic file write.
SDL_RWops* OpenStringWriter(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream holds only a pointer, so the string must outlive it.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::string*>(self->hidden.unknown.data1)->size(); };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The PNG encoder only asks where it is; it never moves back.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("the picture stream cannot seek");
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream itself but leaves the string, which the caller still has to write out.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

} // namespace

std::uint64_t Image::NextKey() {
    // Relaxed order is enough because only uniqueness matters, not ordering against other memory.
    // Counting starts at 1, so 0 is not handed out.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Negative sizes become 0: (-3, 5) gives width 0, height 5 and no pixels. The pixel count reads
// the members, not the parameters, so _width and _height must stay declared before _pixels.
Image::Image(int width, int height, Color32 fill)
    : _key(NextKey()), _width(width > 0 ? width : 0), _height(height > 0 ? height : 0),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Image::Image(const Image& other)
    : _key(NextKey()), _width(other._width), _height(other._height), _pixels(other._pixels) {}

Image& Image::operator=(const Image& other) {
    if (this == &other) return *this;
    _width = other._width;
    _height = other._height;
    _pixels = other._pixels;
    // The key stays the same, so the version is the only sign that the pixels differ.
    MarkChanged();
    return *this;
}

// A moved-from picture is empty, and a moved-into one keeps its key but shows new pixels.
Image::Image(Image&& other) noexcept
    : _key(NextKey()), _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)),
      _pixels(std::move(other._pixels)) {
    other._pixels.clear();
    other.MarkChanged();
}

Image& Image::operator=(Image&& other) noexcept {
    if (this == &other) return *this;
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _pixels = std::move(other._pixels);
    other._pixels.clear();
    other.MarkChanged();
    MarkChanged();
    return *this;
}

bool Image::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (_pixels.empty()) {
        error = "the picture is empty";
        return false;
    }
    // The surface borrows the pixels without copying them, so they must stay in place until it is
    // freed. The cast only satisfies SDL's non-const parameter.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(_pixels.data()), _width, _height, 32,
                                                          _width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops* stream = surface ? OpenStringWriter(bytes) : nullptr;
    // The last argument, 1, makes SDL_image close the stream, which runs the close callback above.
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        error = std::string("the picture could not be encoded: ") + SDL_GetError();
        return false;
    }
    const IO::IoResult written = IO::Files::WriteTextAtomic(file, bytes);
    if (!written.Ok()) {
        error = written.Message();
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& file, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        error = file.string() + " is not a readable picture: " + IMG_GetError();
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = file.string() + " could not be converted: " + SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    // Copied row by row because a surface's pitch may be larger than width * 4, while the
    // picture's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image._pixels[image.Index(0, y)], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

} // namespace Engine
