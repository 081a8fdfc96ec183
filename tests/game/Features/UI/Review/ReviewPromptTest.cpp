// The rating asked for once: starts counted after the first tutorial, the prompt opened at the
// start the remote value names, the stars, and the hand-over to the store's review.
#include "game/Features/UI/Review/ReviewPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/Main/PlayerPrefsKeys.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"
#include "tests/support/Taps.h"

#include <algorithm>

namespace {

using Game::Main::PlayerPrefsKeys;
using Game::UISystem::ReviewPrompt;

// Simulates whole starts of the game: preferences, the saved record and the remote value are laid
// down first, then Start builds the scene and runs the prompt's check against them. The results
// are read from the stored count, the view, the star sprites and the journal of calls made to the
// faked services. Each table case ends with Restart, so that the next can begin with a start of
// its own.
class ReviewPromptTest : public ShopTesting::ShopTest {
protected:
    /// One start of the game: the prompt placed on the popups' canvas as the interface places it,
    /// its start-up check begun as the bootstrapper begins it, run until the services are ready
    /// and the opening has played.
    void Start() {
        Build({}, {}, [this] {
            Engine::GameObject* popups = Place("ui/popups/PopupCanvas.json");
            prompt = Game::InstantiateTemplate(*scene, "ui/review/ReviewPrompt.json", popups)->GetComponent<ReviewPrompt>();
            prompt->FindReferences();
        });
        prompt->Initialize();
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(TickUntil([] { return Game::CorvaneSDK::CorvaneSDK::IsReady(); }));
        Frames(4);
    }
    /// Taps the element named `name` as a finger would.
    void Click(const std::string& name) { TestSupport::Tap(*scene, name, kFrame); }
    // Opens the file anew to see what was really stored; -1 means that the key is absent, which
    // differs from a count of 0.
    int Stored() const { return Engine::IO::PreferenceStore(data / "preferences.json").GetInt(PlayerPrefsKeys::ReviewPrompt, -1); }
    bool Shown() const { return prompt->GetTransform().Find("View")->GetGameObject().ActiveSelf(); }
    // Draws the row as text, left to right, judging each star by its sprite: "***.." is three full
    // and two empty.
    std::string Stars() const {
        std::string stars;
        for (int i = 1; i <= 5; ++i) {
            const auto* image = prompt->GetTransform().Find("View/Star" + std::to_string(i))->GetGameObject().GetComponent<Engine::UI::Image>();
            stars += image->GetSprite()->AssetPath() == "ui/sprites/icons/StarFull.json" ? '*' : '.';
        }
        return stars;
    }
    bool Asked(const std::string& call) const {
        const auto& calls = fakes->journal->Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    ReviewPrompt* prompt = nullptr;
};

TEST_F(ReviewPromptTest, OpensAtTheCountedStartTheRemoteValueNamesAndAtNoOther) {
    struct Case {
        const char* name;
        int remote;
        bool tutorialPlayed;
        int storedBefore; // -1: no key
        int storedAfter;
        bool opens;
    };
    // The count goes up by one and the prompt opens only when the new count equals the remote
    // value: 2 becomes 3 and opens at 3, while 3 becomes 4 and does not. Counts start at 1, so 0
    // and negative values never match. Before the tutorial nothing is counted, and the largest int
    // stays put instead of overflowing.
    const Case cases[] = {
        {"first start", 3, true, -1, 1, false},
        {"second", 3, true, 1, 2, false},
        {"third", 3, true, 2, 3, true},
        {"fourth", 3, true, 3, 4, false},
        {"before the tutorial", 3, false, 2, 2, false},
        {"before the tutorial, first", 1, false, -1, -1, false},
        {"remote 1 at the first start", 1, true, -1, 1, true},
        {"remote 0", 0, true, -1, 1, false},
        {"remote negative", -2, true, 5, 6, false},
        {"already past the value", 3, true, 7, 8, false},
        {"a count at the top stays", 3, true, 2147483647, 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Scoped so that this store is gone before Start lets the game use the same file.
            Engine::IO::PreferenceStore prefs(data / "preferences.json");
            prefs.DeleteAll();
            if (c.storedBefore >= 0) prefs.SetInt(PlayerPrefsKeys::ReviewPrompt, c.storedBefore);
        }
        data.Write("GameData.json", std::string(R"({"TutorialPlayed":)") + (c.tutorialPlayed ? "true" : "false") + "}");
        container->ShowReviewPrompt = c.remote;
        Start();
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(Shown(), c.opens);
        EXPECT_EQ(Stars(), ".....");
        Restart();
    }
}

TEST_F(ReviewPromptTest, TheStarsFillUpToThePressedOneAndOnlyFromTheFourthIsAReviewAskedFor) {
    data.Write("GameData.json", R"({"TutorialPlayed":true})");
    container->ShowReviewPrompt = 1;
    struct Case {
        std::vector<int> pressed;
        std::string stars;
        bool review;
    };
    // Presses are indexes from 0, so 3 is the fourth star. The last press decides: {4, 1} fills
    // five and then falls back to two. No press at all can still be submitted.
    const Case cases[] = {
        {{}, ".....", false}, {{0}, "*....", false}, {{2}, "***..", false},
        {{4, 1}, "**...", false}, {{3}, "****.", true}, {{1, 4}, "*****", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // With the count removed, every case is a first start, which matches the remote value 1
        // and opens the prompt.
        Engine::IO::PreferenceStore(data / "preferences.json").DeleteAll();
        Start();
        ASSERT_TRUE(Shown());
        for (int star : c.pressed) Click("Star" + std::to_string(star + 1));
        EXPECT_EQ(Stars(), c.stars);
        Click("SubmitRating");
        Frames(10);
        EXPECT_FALSE(Shown()) << "closed in every case";
        EXPECT_EQ(Asked("Review.RequestReviewFlow"), c.review);
        // Request and launch go together: below four stars neither is made.
        EXPECT_EQ(Asked("Review.LaunchReviewFlow"), c.review);
        if (c.review) {
            // An ASSERT, because the next line reads the first element.
            ASSERT_EQ(fakes->reviewService->launched.size(), 1u);
            EXPECT_EQ(fakes->reviewService->launched[0].token, 1u) << "the launch uses that request's information";
        }
        Restart();
    }
}

} // namespace
