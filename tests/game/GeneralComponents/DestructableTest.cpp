// The base's breakable model: pieces released as health falls, never brought back, and the text.
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GeneralComponents/Destructable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Game::GeneralComponents::Destructable;
using Game::Main::BusSystem;

/// A model of `pieceCount` kinematic pieces standing in a row under a "Model" child of the
/// destructable, with a label.
class DestructableFixture : public ::testing::Test {
protected:
    // The scene is destroyed here rather than with the fixture, so the model has the chance to
    // unsubscribe before the bus is checked.
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "the model kept a subscription";
    }

    Destructable& MakeModel(int pieceCount, bool playParticleOnFinish = false) {
        // Everything is wired between BeginLoad and EndLoad, so the pieces, label and particle are
        // in place when loading ends.
        scene->BeginLoad();
        Engine::GameObject& root = scene->CreateObject("Base");
        // Piece i stands at local (i, 1, 0) under a model with no offset of its own, so piece 0 is
        // at (0, 1, 40) in the world, the place checked after its release.
        root.GetTransform().SetPosition({0, 0, 40});
        auto& destructable = root.AddComponent<Destructable>();
        Engine::Transform& model = scene->CreateObject("Model", &root.GetTransform()).GetTransform();
        for (int i = 0; i < pieceCount; ++i) {
            Engine::GameObject& piece = scene->CreateObject("Piece" + std::to_string(i), &model);
            piece.GetTransform().SetLocalPosition({static_cast<float>(i), 1, 0});
            auto& body = piece.AddComponent<Engine::Rigidbody>();
            // Kinematic stands for "still attached": a release hands the piece to physics by
            // turning this off, which is what Released looks for.
            body.SetIsKinematic(true);
            destructable.pieces.emplace_back(body);
        }
        destructable._tmpText = scene->CreateObject("Label", &root.GetTransform()).AddComponent<Engine::TextRenderer>();
        Engine::ParticleSettings dust;
        // Must not start by itself, or IsPlaying would say nothing about the base's fall.
        dust.playOnAwake = false;
        destructable.finishParticle =
            scene->CreateObject("Dust", &root.GetTransform()).AddComponent<Engine::ParticleSystem>(dust);
        destructable.playParticleOnFinish = playParticleOnFinish;
        scene->EndLoad();
        return destructable;
    }

    /// How many pieces, from the first, physics has taken (the rest must all still be kinematic).
    static int Released(const Destructable& destructable) {
        // Counts loose pieces from the front up to the first one still held; the second loop then
        // fails the test if a later piece is loose, so the order of release is checked along with
        // the number.
        int released = 0;
        for (const auto& piece : destructable.pieces) {
            if (piece->IsKinematic()) break;
            ++released;
        }
        for (std::size_t i = static_cast<std::size_t>(released); i < destructable.pieces.size(); ++i)
            EXPECT_TRUE(destructable.pieces[i]->IsKinematic()) << "piece " << i << " went out of order";
        return released;
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
};

TEST_F(DestructableFixture, FallingHealthReleasesPiecesByRoundingHalvesToEvenAndRisingHealthReleasesNone) {
    Destructable& destructable = MakeModel(10);
    // The target is the piece count times the lost share of health, 10 * (1 - 0.75) = 2.5 for the
    // first step. It only takes effect when it exceeds the pieces already dropped, so the target
    // of 0 at full health leaves 8.
    struct Step {
        float health;
        int released;
    };
    // 2.5 pieces round to 2, 7.5 to 8; back at full health nothing returns.
    for (const Step& step : {Step{0.75f, 2}, Step{0.25f, 8}, Step{1.0f, 8}, Step{0.0f, 10}, Step{1.0f, 10}}) {
        SCOPED_TRACE(step.health);
        BusSystem::CallBaseHealthChangedNormalized(step.health);
        EXPECT_EQ(destructable.DroppedPieces(), step.released);
        EXPECT_EQ(Released(destructable), step.released);
    }
    const Engine::Transform& first = destructable.pieces[0]->GetTransform();
    EXPECT_EQ(first.Parent(), &destructable.GetTransform()) << "a released piece leaves its group";
    EXPECT_EQ(first.Position(), glm::vec3(0, 1, 40)) << "and keeps its place in the world";
    EXPECT_EQ(destructable.pieces[9]->GetTransform().Parent(), &destructable.GetTransform());
}

TEST_F(DestructableFixture, AModelWithoutPiecesOnlyShowsTheText) {
    Destructable& destructable = MakeModel(0);
    // Even with all health lost, a share of no pieces is none.
    BusSystem::CallBaseHealthChangedNormalized(0.0f);
    EXPECT_EQ(destructable.DroppedPieces(), 0);
    BusSystem::CallBaseHealthChanged(70.0f, 100.0f);
    EXPECT_EQ(destructable._tmpText->Text(), "70/100");
    // A whole number prints without decimals, while 62.5 keeps its fraction.
    BusSystem::CallBaseHealthChanged(62.5f, 150.0f);
    EXPECT_EQ(destructable._tmpText->Text(), "62.5/150");
}

TEST_F(DestructableFixture, ResetCountsAgainWithoutBringingPiecesBack) {
    Destructable& destructable = MakeModel(4);
    BusSystem::CallBaseHealthChangedNormalized(0.5f);
    ASSERT_EQ(destructable.DroppedPieces(), 2);
    // Only the counter goes back to 0; the two loose pieces stay loose, so from here DroppedPieces
    // and the real state differ.
    destructable.Reset();
    EXPECT_EQ(destructable.DroppedPieces(), 0);
    EXPECT_EQ(destructable.TotalPieces(), 4);
    EXPECT_EQ(Released(destructable), 2) << "released pieces stay with physics";
    // Counting from none again, the next release starts at the first piece, already loose.
    BusSystem::CallBaseHealthChangedNormalized(0.25f);
    // A quarter of the health left means 4 * 0.75 = 3 pieces, counted from the first. Pieces 0 and
    // 1 are already loose, so only piece 2 newly goes and three are loose in all, not five.
    EXPECT_EQ(destructable.DroppedPieces(), 3);
    EXPECT_EQ(Released(destructable), 3);
}

TEST_F(DestructableFixture, TheFinishParticlePlaysWhenTheBaseFallsOnlyIfAuthoredTo) {
    for (bool authored : {false, true}) {
        SCOPED_TRACE(authored);
        Destructable& destructable = MakeModel(2, authored);
        BusSystem::CallBaseKilled();
        EXPECT_EQ(destructable.finishParticle->IsPlaying(), authored);
        // Both rounds share one scene, so the first model is destroyed and a frame is run to
        // remove it before the next is built; otherwise two models would hear the second
        // BaseKilled.
        scene->Destroy(destructable.GetGameObject());
        scene->Tick(1 / 60.f);
    }
}

} // namespace
