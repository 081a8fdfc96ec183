// The hero's card, which no screen shows while the hero stays out of play: its stats at the saved
// level in invariant digits and what a purchase raises them to.
#include "engine/serialization/Instantiate.h"
#include "game/Features/UI/Upgrade/HeroCard.h"
#include "game/GameTypes.h"
#include "tests/game/Features/UpgradeSystem/UpgradeWorld.h"

namespace {

using namespace UpgradeTesting;

// Builds a hero card from a template written as text, places it in the scene that UpgradeWorld
// supplies and binds it to that world's hero and coins. The fields of the HeroCard component name
// its parts by paths that start at the root "Hero", while TextOf looks them up from the root's
// transform, so its paths leave "Hero/" out.
class HeroCardTest : public UpgradeWorld {
protected:
    HeroCardTest() {
        // The game's types are registered before the template text that names HeroCard is added
        // and resolved.
        Game::RegisterGameTypes();
        cardDocuments.AddText("hero-card.json", R"({"guid": "0b000000-0000-4000-8000-0000000000c1", "type": "Template",
            "name": "Hero", "components": [{"type": "RectTransform"}, {"type": "HeroCard", "fields": {
              "_image": "Hero/Picture", "_priceText": "Hero/Button/Price", "_upgradeButtonImage": "Hero/Button",
              "_coinImage": "Hero/Button/Coin", "_rangeText": "Hero/Range", "_damageText": "Hero/Damage",
              "_targetsText": "Hero/Targets"}}], "children": [
              {"name": "Picture", "components": [{"type": "Image"}]},
              {"name": "Range", "components": [{"type": "Text"}]},
              {"name": "Damage", "components": [{"type": "Text"}]},
              {"name": "Targets", "components": [{"type": "Text"}]},
              {"name": "Button", "components": [{"type": "Image"}], "children": [
                {"name": "Coin", "components": [{"type": "Image"}]}, {"name": "Price", "components": [{"type": "Text"}]}]}]})");
        // A constructor cannot use the fatal ASSERT macros, so every resolve error is reported as
        // a non-fatal failure and the code goes on to instantiate the template.
        for (const auto& error : cardDocuments.Resolve()) ADD_FAILURE() << error.Line();
        root = &Engine::Serialization::Instantiate(*cardDocuments.FindTemplate("hero-card.json"), *scene);
    }
    void TearDown() override {
        // The card lets go of its binding while the hero, the coins and the scene still exist, so
        // the base class tears down last.
        root->GetComponent<Game::UISystem::HeroCard>()->Dispose();
        UpgradeWorld::TearDown();
    }

    std::string TextOf(const char* path) const {
        return root->GetTransform().Find(path)->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }

    Engine::Serialization::AssetDatabase cardDocuments{Engine::Serialization::TypeRegistry::Global()};
    Engine::GameObject* root = nullptr;
};

TEST_F(HeroCardTest, ShowsRangeDamageAndTargetsOfTheSavedLevelAndWhatAPurchaseRaisesThemTo) {
    LoadSaved(*heroData, 0);
    // The upgrade costs 50, so 60 gold covers it and leaves the 10 checked below.
    gameData.GoldCoins = 60;
    auto& card = *root->GetComponent<Game::UISystem::HeroCard>();
    card.Initialize(coins, std::make_shared<UpgradableHeroBehaviour>(hero, coins));
    EXPECT_EQ(TextOf("Range"), "RANGE: 6");
    EXPECT_EQ(TextOf("Damage"), "DAMAGE: 2");
    EXPECT_EQ(TextOf("Targets"), "TARGETS: 1");
    EXPECT_EQ(TextOf("Button/Price"), "50");
    EXPECT_EQ(root->GetTransform().Find("Picture")->GetGameObject().GetComponent<Engine::UI::Image>()->GetSprite(), heroPicture.get());

    // The purchase is called directly, without a tap, and no frame runs before the texts are read,
    // so the card has to refresh itself within the call. Level 1 is the hero's last, hence "MAX".
    card.TryUpgrade();
    EXPECT_EQ(hero.Level(), 1);
    EXPECT_EQ(gameData.GoldCoins, 10);
    EXPECT_EQ(TextOf("Range"), "RANGE: 8");
    EXPECT_EQ(TextOf("Damage"), "DAMAGE: 3.5");
    EXPECT_EQ(TextOf("Targets"), "TARGETS: 2");
    EXPECT_EQ(TextOf("Button/Price"), "MAX");
}

} // namespace
