// The SDL drawer keeps each picture's texture between frames and sends it again only when it
// changed, and draws indexed batches as well as plain triangle lists.
#include "engine/render/SdlFrameDrawer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class SdlFrameDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        drawer = std::make_unique<SdlFrameDrawer>(renderer);
    }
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
        batch.texture = 0;
        batch.blend = BlendMode::Alpha;
        const Color32 white{255, 255, 255, 255};
        batch.vertices = {{{0, 0}, white, {0, 0}}, {{8, 0}, white, {1, 0}}, {{8, 8}, white, {1, 1}}, {{0, 8}, white, {0, 1}}};
        batch.indices = {0, 1, 2, 0, 2, 3};
        frame.textures.push_back(std::move(picture));
        return frame;
    }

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
    EXPECT_EQ(drawer->KeptTextures(), 1u);
    // A copy is another picture: it is sent on its own.
    auto copy = std::make_shared<Image>(*second);
    drawer->Draw(QuadOf(copy));
    EXPECT_EQ(drawer->Uploads(), 3u);
}

} // namespace
