// The evolve to the next age: who pays, what is wiped, what is saved and loaded, and the ages
// view's pictures, price and label, over a scene built in code with ages of chosen prices.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"
#include "tests/support/LevelDocuments.h"
#include "tests/support/TemporaryDataFolder.h"
#include "tests/support/UndeletableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::DB::GameData;
using Game::Main::BusSystem;
using Game::TimelineSystem::TimelineManager;
using TestSupport::Quoted;
using TestSupport::QuotedList;

// The documents share one guid space. Age i takes 20 + i and its picture 120 + i, while the level
// is 11, the wave 50 and the ages template 30. An eleventh age would get guid 30 and collide with
// the template.
constexpr int kFirstAge = 20;

// Counts the openings, which is how the tests see an evolve refused for lack of gold. The missing
// amount is dropped, so no test here depends on it.
class CoinOffers final : public Engine::Component, public Game::CurrencySystem::ICoinOffersPopup {
public:
    int opened = 0;
    void SetMissingAmount(int) override {}
    void Open() override { ++opened; }
};

// Finishing clears `playing`, so a second press finds no tutorial running and `finished` stays at
// 1 unless the caller ignores IsEvolveTutorialPlaying.
class EvolveTutorial final : public Engine::Component, public Game::TimelineSystem::IEvolveTutorial {
public:
    bool playing = false;
    int finished = 0;
    bool IsEvolveTutorialPlaying() const override { return playing; }
    void FinishEvolveTutorial() override {
        ++finished;
        playing = false;
    }
};

/// A run with `prices.size()` ages of one level each (age i costs prices[i] to leave), a player
/// record, the coins over it, the ages view's pictures and labels, and the facade's fakes.
struct EvolveRun {
    // Writes and resolves the documents first, then sets up the SDK fakes, the record, the coins
    // and the manager, each needing what came before it. The asserts return from Build alone, so
    // after a failed one the later pointers are still null.
    void Build(const std::vector<int>& prices, const GameData& record) {
        data.Write("x.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
        documents.AddWave(50, {1});
        documents.AddLevel(11, {50});
        std::vector<int> ages;
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const int guid = kFirstAge + static_cast<int>(i);
            ages.push_back(guid);
            // An icon document is named by its full path in the data folder, where x.svg was just
            // written. The age documents refer to no file on disk, so a bare name is enough for
            // them.
            documents.Add((data / ("icon" + std::to_string(i) + ".json")).string(),
                          R"({"guid": )" + Quoted(100 + guid) + R"(, "type": "Sprite", "fields": {"file": "x.svg"}})");
            // Every age lists the same level 11, so only the age index tells one load from
            // another. With prices {500, 900, 0}, i = 1 gives guid 21, picture 121, the name "Age
            // 1" and the price 900.
            documents.Add("age" + std::to_string(i) + ".json",
                          R"({"guid": )" + Quoted(guid) + R"(, "type": "Timeline", "fields": {"Levels": [)" + Quoted(11) +
                              R"(], "Name": "Age )" + std::to_string(i) + R"(", "Icon": )" + Quoted(100 + guid) +
                              R"(, "UpgradeToNextPrice": )" + std::to_string(prices[i]) + "}}");
        }
        // The View starts inactive, so finding it active after an evolve proves that the evolve
        // opened it.
        documents.Add("ages.json", R"({"guid": )" + Quoted(30) + R"(, "type": "Template", "name": "Ages",
  "components": [{"type": "TimelineManager", "fields": {"_timelines": )" + QuotedList(ages) + R"(,
    "timelineText": "Ages/OrWin", "_container": "Ages/View", "_timelineContainer": "Ages/View/Frame",
    "_background": "Ages/View/Background", "_currentTimelineIcon": "Ages/View/Current", "_nextTimelineIcon": "Ages/View/Next",
    "_priceText": "Ages/View/Price"}}],
  "children": [{"name": "OrWin", "components": [{"type": "Text"}]},
    {"name": "View", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "Frame", "components": [{"type": "RectTransform"}]}, {"name": "Background", "components": [{"type": "Image"}]},
      {"name": "Current", "components": [{"type": "Image"}]}, {"name": "Next", "components": [{"type": "Image"}]},
      {"name": "Price", "components": [{"type": "Text"}]}]}]})");
        ASSERT_EQ(documents.Resolve(), std::vector<std::string>{});

        CorvaneSDKTesting::LoadSdk(scene, fakes, CorvaneSDKTesting::AuthoredValues());
        db = &scene.CreateObject("LocalDB").AddComponent<Game::DB::LocalDB>();
        // The load comes first so that there is a record to write over. The assignment after it
        // changes that object in place, so the coins and the manager, which are given
        // db->GameData() below, start from the chosen values.
        db->LoadGameData();
        *db->GameData() = record;
        offers = &scene.CreateObject("Offers").AddComponent<CoinOffers>();
        coins = &scene.CreateObject("Coins").AddComponent<Game::CurrencySystem::CoinSystemBehaviour>();
        coins->SetContext(db->GameData().get());
        coins->Construct();
        tutorial = &scene.CreateObject("Tutorial").AddComponent<EvolveTutorial>();
        manager = Engine::Serialization::Instantiate(*documents.database->FindTemplate("ages.json"), scene)
                      .GetComponent<TimelineManager>();
        ASSERT_NE(manager, nullptr);
        // The references and the tutorial are in place before Initialize, and the record is passed
        // to it last.
        manager->SetReferences(Engine::Ref<Game::DB::LocalDB>(*db), Engine::Ref<Game::CurrencySystem::CoinSystemBehaviour>(*coins));
        manager->SetTutorialManager(Engine::Serialization::InterfaceRef<Game::TimelineSystem::IEvolveTutorial>(tutorial));
        manager->Initialize(db->GameData());
        BusSystem::LevelLoad.Subscribe(this, &EvolveRun::OnLevelLoad);
    }
    // The bus is shared by every run in the process, so a handler left on it would be called on a
    // destroyed run by the next evolve. The body runs before the members go, so Dispose still
    // finds the scene alive. The manager is null when Build stopped early.
    ~EvolveRun() {
        BusSystem::LevelLoad.Unsubscribe(this, &EvolveRun::OnLevelLoad);
        if (manager) manager->Dispose();
    }
    void OnLevelLoad(int age, int level) { loads.emplace_back(age, level); }

    GameData& Record() { return *db->GameData(); }
    // Reads the file back from disk instead of asking the database, so a change made only in
    // memory does not pass for a saved one. A file that yields no record gives a default GameData.
    GameData Saved() const {
        const auto read = Game::DB::GameDataJson::Read(Engine::IO::Testing::ReadBytes(data / "GameData.json"));
        return read.record.value_or(GameData{});
    }
    // Finds the picture by the guid Build gave it: Icon(2) is 122. The tests compare pointers, so
    // an equal picture from another age would not match.
    const Engine::UI::Sprite* Icon(int age) const { return documents.Find<Engine::UI::Sprite>(100 + kFirstAge + age); }
    // The name must belong to an object with an Image, since nothing is checked before the
    // dereference. The lookup has to reach children of the View while it is still inactive.
    Engine::UI::Image& Image(const std::string& name) { return *scene.FindObject(name, true)->GetComponent<Engine::UI::Image>(); }
    std::string Label(const std::string& name) { return scene.FindObject(name, true)->GetComponent<Engine::UI::Text>()->GetText(); }
    std::vector<Engine::Services::AnalyticsEvent> LevelUps() const {
        std::vector<Engine::Services::AnalyticsEvent> out;
        for (const auto& event : fakes.analyticsLog->events)
            if (event.name == "level_up") out.push_back(event);
        return out;
    }

    // Members are destroyed in reverse order, so the folder declared first outlasts the scene and
    // whatever in it may still use the files.
    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::LogCapture log;
    TestSupport::LevelDocuments documents;
    Engine::Scene scene;
    // Built from the scene's tasks, so it must stay declared after `scene`.
    Engine::Services::FakeServices fakes{scene.Tasks()};
    // This pointer and the four below point at components the scene owns. They are null until
    // Build sets them.
    Game::DB::LocalDB* db = nullptr;
    Game::CurrencySystem::CoinSystemBehaviour* coins = nullptr;
    CoinOffers* offers = nullptr;
    EvolveTutorial* tutorial = nullptr;
    TimelineManager* manager = nullptr;
    std::vector<std::pair<int, int>> loads;
};

TEST(TimelineManagerEvolveTable, TheEvolveTakesThePriceOrTheFreeSkipWipesTheAgeAndLoadsTheNextOne) {
    struct Case {
        const char* name;
        bool freeSkip;
        int gold;
        std::vector<int> prices;
        int age;
        std::optional<int> next;   // none: no evolve (short of gold)
        // A paid evolve reports the gold left after the price, 700 - 500 = 200, and a free one
        // reports -1. The refused case sends no event, so its 0 is never compared.
        std::int64_t coinAmount;   // reported with the evolve
    };
    // The next age is (age + 1) modulo the count: from age 2 of three it is 0, and with one age it
    // is that same age again. The price of the age being left still applies, so the single age
    // turns 10 gold into a reported 5.
    const Case cases[] = {
        {"paid, gold left over", false, 700, {500, 900, 0}, 0, 1, 200},
        {"paid, exactly the price", false, 900, {500, 900, 0}, 1, 2, 0},
        {"short by one", false, 499, {500, 900, 0}, 0, std::nullopt, 0},
        {"free with gold", true, 300, {500, 900, 0}, 0, 1, -1},
        {"free with no gold", true, 0, {500, 900, 0}, 1, 2, -1},
        {"last age wraps to the first", false, 40, {500, 900, 0}, 2, 0, 40},
        {"free from the last age", true, 40, {500, 900, 0}, 2, 0, -1},
        {"one age only", false, 10, {5}, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvolveRun run;
        // Gives the evolve a bought trap to wipe. Without this file the folder would be absent
        // from the start and its absence afterwards would prove nothing.
        run.data.Write("Traps/t.json", "{}");
        run.Build(c.prices, GameData{.CurrentTimeline = c.age, .CurrentLevel = 0, .GoldCoins = c.gold, .FreeSkip = c.freeSkip});
        // A failed assert in Build does not end this test by itself, and going on would use a null
        // manager.
        if (::testing::Test::HasFatalFailure()) return;
        // Moves the live record off level 0, so the 0 expected after the evolve has to come from a
        // reset.
        run.Record().CurrentLevel = 1;
        run.manager->SkipTimeline();
        const auto ups = run.LevelUps();
        if (!c.next) {
            EXPECT_EQ(run.offers->opened, 1) << "the coin offers open";
            EXPECT_EQ(run.Record(), (GameData{.CurrentTimeline = c.age, .CurrentLevel = 1, .GoldCoins = c.gold})) << "nothing changed";
            EXPECT_TRUE(run.loads.empty());
            EXPECT_TRUE(ups.empty());
            EXPECT_TRUE(std::filesystem::exists(run.data / "Traps"));
            continue;
        }
        EXPECT_EQ(run.offers->opened, 0);
        // Gold left over is not carried into the next age: 700 with a price of 500 reports 200 yet
        // leaves 0 in the record.
        const GameData expected{.CurrentTimeline = *c.next, .CurrentLevel = 0, .GoldCoins = 0, .FreeSkip = false};
        EXPECT_EQ(run.Record(), expected);
        EXPECT_EQ(run.Saved(), expected) << "saved before the level loads";
        EXPECT_EQ(run.loads, (std::vector<std::pair<int, int>>{{*c.next, 0}}));
        EXPECT_FALSE(std::filesystem::exists(run.data / "Traps")) << "the age's bought levels are gone";
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(ups[0].parameters,
                  (std::vector<Engine::Services::AnalyticsParameter>{{"level", std::int64_t{c.age + 1}}, {"currency", c.coinAmount}}))
            << "the age left, counted from 1";
        EXPECT_TRUE(run.log.Contains(Engine::LogLevel::Info, "Evolve_" + std::to_string(c.age + 1)));
        EXPECT_TRUE(run.scene.FindObject("View", true)->ActiveSelf()) << "the ages view opens";
    }
}

// Each test gets a fresh run but calls Build itself, because the prices and the record differ from
// test to test.
class TimelineManagerEvolveTest : public ::testing::Test, public EvolveRun {};

TEST_F(TimelineManagerEvolveTest, AWinLeavesOneFreeEvolveSavedAtOnce) {
    Build({500, 900}, GameData{.GoldCoins = 0});
    BusSystem::CallLevelWin();
    // The free evolve is a flag and not a count, so a second win adds nothing and only the first
    // press below is free.
    BusSystem::CallLevelWin();
    EXPECT_TRUE(Record().FreeSkip);
    EXPECT_TRUE(Saved().FreeSkip);
    manager->SkipTimeline();
    EXPECT_EQ(Record().CurrentTimeline, 1);
    EXPECT_FALSE(Saved().FreeSkip) << "one evolve spends it";
    manager->SkipTimeline();
    EXPECT_EQ(Record().CurrentTimeline, 1) << "the second needs gold";
    EXPECT_EQ(offers->opened, 1);
}

TEST_F(TimelineManagerEvolveTest, TheEvolveTutorialEndsWithThePressEvenWhenTheGoldIsShort) {
    Build({500, 900}, GameData{.GoldCoins = 10});
    // Set after Build, so the tutorial is already running when the button is pressed. The 10 gold
    // are far below the price of 500, so this press cannot evolve.
    tutorial->playing = true;
    manager->SkipTimeline();
    EXPECT_EQ(tutorial->finished, 1);
    EXPECT_EQ(offers->opened, 1);
    manager->SkipTimeline();
    EXPECT_EQ(tutorial->finished, 1) << "only while it plays";
}

TEST_F(TimelineManagerEvolveTest, AProgressFolderThatStaysIsLoggedAndTheEvolveGoesOn) {
    data.Write("Heroes/h.json", "{}");
    data.Write("Bases/b.json", "{}");
    // A local object, so it is destroyed at the end of the test body, before the fixture's data
    // folder.
    TestSupport::UndeletableFolder stuck(data / "Traps");
    if (!stuck.Works()) GTEST_SKIP() << "this file system cannot keep a folder from being deleted";
    Build({500, 900}, GameData{.FreeSkip = true});
    manager->SkipTimeline();
    const std::string prefix = "Failed to remove folder at " + (data / "Traps").string() + ". Exception: ";
    const auto errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared, because the text after "Exception: " comes from the system and
    // differs between platforms.
    EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(data / "Heroes")) << "the other folders still go";
    EXPECT_FALSE(std::filesystem::exists(data / "Bases"));
    EXPECT_EQ(Saved().CurrentTimeline, 1);
    EXPECT_EQ(loads, (std::vector<std::pair<int, int>>{{1, 0}})) << "the record and the loaded level agree";
}

TEST_F(TimelineManagerEvolveTest, TheViewShowsTheCurrentAndNextAgesThePriceAndTheLabelOfTheAnnouncedAge) {
    Build({500, 900, 0}, GameData{.CurrentTimeline = 1});
    EXPECT_EQ(Image("Current").GetSprite(), Icon(1));
    EXPECT_EQ(Image("Next").GetSprite(), Icon(2));
    EXPECT_EQ(Label("Price"), "900");
    EXPECT_EQ(manager->UpgradeToNextPrice(), 900);

    std::vector<Game::TimelineSystem::Timeline*> ages;
    for (const auto& age : manager->Timelines()) ages.push_back(age.Get());
    // Announces age 2 while the record is at age 1, which shows that the label follows the
    // announced index and not the current age.
    BusSystem::CallSendTimelineData(ages, 2);
    EXPECT_EQ(Label("OrWin"), "Or win Age 2");

    // At the last age the next picture stays as it was.
    Record().FreeSkip = true;
    // A free evolve from age 1 to age 2, the last of three. Icon(2) was already the next picture,
    // and no later age exists to replace it.
    manager->SkipTimeline();
    EXPECT_EQ(Image("Current").GetSprite(), Icon(2));
    EXPECT_EQ(Image("Next").GetSprite(), Icon(2));
    EXPECT_EQ(Label("Price"), "0");
    // Past the list (a record the loader did not mend) nothing is read out of it.
    Record().CurrentTimeline = 7;
    // Index 7 is beyond the three ages, so the price falls back to 0 and the label keeps the text
    // of the last valid announcement.
    EXPECT_EQ(manager->UpgradeToNextPrice(), 0);
    BusSystem::CallSendTimelineData(ages, 7);
    EXPECT_EQ(Label("OrWin"), "Or win Age 2");
}

} // namespace
