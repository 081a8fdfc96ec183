// The SDL drawer keeps each picture's texture between frames and sends it again only when it
// changed, draws indexed batches as well as plain triangle lists, and keeps a pass's backdrop as a
// picture that shows exactly what drawing it afresh would.
#include "engine/render/SdlFrameDrawer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Drawing goes through SDL's software renderer into an 8 by 8 surface in memory, so a test can
// read the result straight from the surface's bytes. Each test gets its own drawer, so the counts
// of uploads, kept textures and backdrops start afresh.
class SdlFrameDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        drawer = std::make_unique<SdlFrameDrawer>(renderer);
    }
    // GoogleTest runs this even when an ASSERT in SetUp failed, hence the null checks. The order
    // is the reverse of creation: destroying an SDL renderer also destroys its textures, so the
    // drawer goes first, and the surface goes last because the renderer draws into it.
    void TearDown() override {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // A frame that covers the whole picture with `picture` as two indexed triangles.
    static Frame QuadOf(std::shared_ptr<const Image> picture) {
        Frame frame;
        frame.size = {8, 8};
        FramePass& pass = frame.passes.emplace_back();
        pass.clear = Color::Black();
        FrameBatch& batch = pass.batches.emplace_back();
        // An index into frame.textures, where the picture pushed below becomes entry 0.
        batch.texture = 0;
        batch.blend = BlendMode::Alpha;
        // White at full alpha leaves the picture's own colours as they are, so a test can expect
        // the exact values it put in.
        const Color32 white{255, 255, 255, 255};
        batch.vertices = {{{0, 0}, white, {0, 0}}, {{8, 0}, white, {1, 0}}, {{8, 8}, white, {1, 1}}, {{0, 8}, white, {0, 1}}};
        // Both triangles share the diagonal from corner 0 to corner 2, so four vertices do the
        // work of six.
        batch.indices = {0, 1, 2, 0, 2, 3};
        frame.textures.push_back(std::move(picture));
        return frame;
    }

    // Rows are pitch bytes apart, which need not equal width times 4. RGBA32 names the byte order
    // in memory, so p[0] is red on any machine. With a pitch of 32, pixel (4, 4) starts at byte 4
    // * 32 + 4 * 4 = 144. Nothing checks the range: x and y must lie in 0 to 7.
    Color32 PixelAt(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlFrameDrawer> drawer;
};

TEST_F(SdlFrameDrawerTest, APictureIsSentOnceWhileUnchangedAndAgainWhenItsVersionMoves) {
    auto picture = std::make_shared<Image>(2, 2, Color32{200, 0, 0, 255});
    drawer->Draw(QuadOf(picture));
    drawer->Draw(QuadOf(picture));
    EXPECT_EQ(drawer->Uploads(), 1u);
    EXPECT_EQ(PixelAt(4, 4).r, 200);

    // The Image object stays the same and only its contents change, so the third draw shows that
    // identity alone does not decide whether a picture is sent.
    for (Color32& c : picture->Pixels()) c = {0, 0, 180, 255};
    picture->MarkChanged();
    drawer->Draw(QuadOf(picture));
    EXPECT_EQ(drawer->Uploads(), 2u);
    EXPECT_EQ(PixelAt(4, 4).b, 180) << "the indexed quad shows the new pixels";
}

TEST_F(SdlFrameDrawerTest, APictureNoFrameNamesIsLetGo) {
    auto first = std::make_shared<Image>(2, 2, Color32{1, 2, 3, 255});
    auto second = std::make_shared<Image>(2, 2, Color32{4, 5, 6, 255});
    drawer->Draw(QuadOf(first));
    EXPECT_EQ(drawer->KeptTextures(), 1u);
    drawer->Draw(QuadOf(second));
    // Still 1 and not 2: the second frame does not name `first`, so its texture is dropped even
    // though the test still holds the picture.
    EXPECT_EQ(drawer->KeptTextures(), 1u);
    // A copy is another picture: it is sent on its own.
    auto copy = std::make_shared<Image>(*second);
    drawer->Draw(QuadOf(copy));
    // One upload each for first, second and copy. The copy has the same pixels as `second`, which
    // does not spare it its own upload.
    EXPECT_EQ(drawer->Uploads(), 3u);
}

// Blended triangles without a picture, shaded corner to corner, drawn by SDL's own fill into a
// picture of their own, to hold the drawer's way of drawing them against.
TEST_F(SdlFrameDrawerTest, BlendedTrianglesWithoutAPictureLookAsSdlsOwnFillDrawsThem) {
    Frame frame;
    frame.size = {8, 8};
    FramePass& pass = frame.passes.emplace_back();
    pass.clear = Color(0.2f, 0.4f, 0.3f, 1.0f);
    // One table feeds both renderings, so the two cannot drift apart. Its alphas differ from
    // corner to corner, which makes the blending vary across each triangle along with the colour.
    const struct {
        BlendMode blend;
        std::vector<FrameVertex> vertices;
    } batches[] = {
        {BlendMode::Alpha, {{{0, 0}, {250, 20, 20, 200}, {}}, {{8, 1}, {20, 250, 20, 90}, {}}, {{2, 8}, {20, 20, 250, 30}, {}}}},
        {BlendMode::Additive, {{{8, 0}, {90, 60, 30, 255}, {}}, {{7, 8}, {30, 90, 60, 120}, {}}, {{0, 4}, {60, 30, 90, 200}, {}}}},
    };
    for (const auto& [blend, vertices] : batches) {
        FrameBatch& batch = pass.batches.emplace_back();
        batch.blend = blend;
        batch.vertices = vertices;
    }
    drawer->Draw(frame);
    // SDL may hold drawing commands in a queue; presenting flushes them, so the surface holds the
    // whole frame before its pixels are read.
    SDL_RenderPresent(renderer);

    SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* fill = SDL_CreateSoftwareRenderer(reference);
    const Color32 clear = pass.clear->ToColor32();
    SDL_SetRenderDrawColor(fill, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(fill, nullptr);
    for (const auto& [blend, vertices] : batches) {
        // Geometry without a texture is blended by the renderer's draw blend mode, so the mode has
        // to be set before each triangle.
        SDL_SetRenderDrawBlendMode(fill, blend == BlendMode::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        // Position and colour are read out of the same vertex array, with sizeof(FrameVertex) as
        // the stride from one vertex to the next. The cast relies on Color32 holding four bytes in
        // the order r, g, b, a, as SDL_Color does. No texture means no texture coordinates, and no
        // index list means the 3 vertices are taken in order.
        SDL_RenderGeometryRaw(fill, nullptr, &vertices[0].position.x, sizeof(FrameVertex),
                              reinterpret_cast<const SDL_Color*>(&vertices[0].color), sizeof(FrameVertex), nullptr, 0, 3,
                              nullptr, 0, 0);
    }
    SDL_RenderPresent(fill);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const auto* p = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch + x * 4;
            // Only red, green and blue are compared below; alpha is left out.
            const Color32 drawn = PixelAt(x, y);
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            // SDL's colour modulation and its fill round apart by a step or two.
            EXPECT_NEAR(drawn.r, p[0], 2);
            EXPECT_NEAR(drawn.g, p[1], 2);
            EXPECT_NEAR(drawn.b, p[2], 2);
        }
    SDL_DestroyRenderer(fill);
    SDL_FreeSurface(reference);
}

// A frame over a clear: a ground of two triangles and a blended wedge as its backdrop, then a
// blended triangle over them.
Frame Backdropped(Color32 ground) {
    Frame frame;
    frame.size = {8, 8};
    FramePass& pass = frame.passes.emplace_back();
    pass.clear = Color(0.2f, 0.3f, 0.4f, 1.0f);
    FrameBatch& floor = pass.batches.emplace_back();
    // The ground fills y from 3 to 8 and leaves the rows above it to the clear, so a change to
    // either shows in the picture.
    floor.vertices = {{{0, 3}, ground, {}}, {{8, 3}, ground, {}}, {{8, 8}, ground, {}},
                      {{0, 3}, ground, {}}, {{8, 8}, ground, {}}, {{0, 8}, ground, {}}};
    // Adding a batch may move the vector's contents, so `floor` must not be used from here on. The
    // same holds for `wedge` once `over` is added.
    FrameBatch& wedge = pass.batches.emplace_back();
    wedge.blend = BlendMode::Alpha;
    const Color32 haze{250, 250, 250, 100};
    // The wedge reaches down to y = 6 at the left edge, so it blends with both the clear and the
    // ground.
    wedge.vertices = {{{0, 0}, haze, {}}, {{6, 0}, haze, {}}, {{0, 6}, haze, {}}};
    // Counted from the front of the list: the floor and the wedge are the backdrop, and whatever
    // follows is drawn over it.
    pass.backdropBatches = 2;
    FrameBatch& over = pass.batches.emplace_back();
    over.blend = BlendMode::Alpha;
    const Color32 red{255, 0, 0, 128};
    over.vertices = {{{2, 1}, red, {}}, {{8, 1}, red, {}}, {{5, 8}, red, {}}};
    return frame;
}

// The same frame drawn afresh, with nothing kept, into a picture of its own.
std::vector<Uint8> DrawnAfresh(Frame frame) {
    // The frame is taken by value, so turning its backdrop off here leaves the caller's frame
    // alone.
    frame.passes.front().backdropBatches = 0;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The drawer is a temporary that is gone at the end of this statement, before its renderer is
    // destroyed.
    SdlFrameDrawer(renderer).Draw(frame);
    SDL_RenderPresent(renderer);
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    // The bytes are copied out before the surface is freed. The size and format match the
    // fixture's surface, so the two results can be compared byte for byte.
    std::vector<Uint8> out(pixels, pixels + surface->pitch * surface->h);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

TEST_F(SdlFrameDrawerTest, AKeptBackdropShowsWhatDrawingItAfreshWouldAndIsRedrawnOnlyWhenItChanges) {
    const auto pixels = [&] {
        SDL_RenderPresent(renderer);
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return std::vector<Uint8>(p, p + surface->pitch * surface->h);
    };
    Frame frame = Backdropped({40, 160, 60, 255});
    drawer->Draw(frame);
    EXPECT_EQ(pixels(), DrawnAfresh(frame));
    drawer->Draw(frame);
    EXPECT_EQ(drawer->BackdropsDrawn(), 1u) << "an unchanged backdrop is copied from its picture";
    EXPECT_EQ(pixels(), DrawnAfresh(frame));

    struct Change {
        const char* what;
        std::function<void(Frame&)> apply;
    };
    // The changes add up, since each is applied to the frame the one before it left. The first
    // moves a corner from x = 6 to 6.001, far less than a pixel, and still has to count. The last
    // hands the wedge over to the batches drawn on top: a stale backdrop would still contain it,
    // and the haze would be blended twice.
    const Change changes[] = {
        {"a corner moved by a hair", [](Frame& f) { f.passes[0].batches[1].vertices[1].position.x += 1e-3f; }},
        {"the clear", [](Frame& f) { f.passes[0].clear = Color(0.9f, 0.1f, 0.1f, 1.0f); }},
        {"a colour", [](Frame& f) { f.passes[0].batches[0].vertices[2].color.g = 20; }},
        {"one batch fewer", [](Frame& f) { f.passes[0].backdropBatches = 1; }},
    };
    std::uint64_t drawn = drawer->BackdropsDrawn();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(frame);
        drawer->Draw(frame);
        // The count stands at 1 before the loop and must rise by exactly one for each change, to 5
        // at the end.
        EXPECT_EQ(drawer->BackdropsDrawn(), ++drawn);
        EXPECT_EQ(pixels(), DrawnAfresh(frame));
    }
    // Batch 2 lies outside the backdrop whether that is two batches long or, as now, one.
    frame.passes[0].batches[2].vertices[0].position.y = 5; // over the backdrop, not part of it
    drawer->Draw(frame);
    EXPECT_EQ(drawer->BackdropsDrawn(), drawn);
    EXPECT_EQ(pixels(), DrawnAfresh(frame));
}

} // namespace
