/*
 * Checks that fetched remote config texts are assigned to the container's fields by name, and that
 * a failure costs no more than the field it concerns. The fixture tests run RemoteConfigManager
 * against a scripted fake service and compare the shared container and log once it is done. The
 * other tests use the field table directly, whose entries pair a name with an assign function, and
 * parse authored documents, where a bad field falls back on its own while the rest of the document
 * still loads.
 */
#include "game/Features/CorvaneSDK/Firebase/RemoteConfigManager.h"

#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"

#include <nlohmann/json.hpp>

namespace CorvaneSDKTesting {
namespace {

using Engine::LogLevel;
using Game::CorvaneSDK::Firebase::RemoteConfigManager;
using Game::CorvaneSDK::Firebase::RemoteDataField;
using Strings = std::vector<std::string>;

// Gives the full expected error line. The type is written as "int32" or "string", and details is
// the refusal of the assign function or the message of a caught exception.
std::string AssignError(const std::string& field, const std::string& type, const std::string& details) {
    return "Unable to assign value to field '" + field + "' of type '" + type +
           "'. Ensure that the corresponding Remote Config parameter name and type match the field's name and type. "
           "Details: " +
           details;
}

class RemoteConfigTest : public CorvaneSDKTest {
protected:
    /// Fetches once with the fakes as scripted and ticks until the manager is done.
    std::shared_ptr<RemoteConfigManager> Fetch() {
        auto manager = std::make_shared<RemoteConfigManager>(container, fakes.Bundle());
        manager->FetchDataAsync();
        // Stops on either outcome and does not report which one, so the tests check the manager's
        // state after the call.
        TickUntil([&] { return manager->IsDataFetched() || manager->HasFailed(); }, 20);
        return manager;
    }
};

// Each case is a full fetch. Besides the fields it checks the log in both directions: every
// refused or missing value is reported, and nothing else is reported as an error.
TEST_F(RemoteConfigTest, EachFieldTakesItsRemoteValueAndKeepsItsOwnWhenTheValueIsMissingOrDoesNotFit) {
    struct Case {
        const char* name;
        std::map<std::string, std::string, std::less<>> server;
        Strings fields;
        Strings errors;
        Strings missing; // fields logged as having no remote value
    };
    // A copy by value, used both to refill the container and as the source of expected texts, so
    // it must stay unchanged by the fetches.
    const RemoteDataContainer authored = AuthoredValues();
    // "three" cannot be parsed, so the 3 expected in the last case is what the container already
    // held. The text " not JSON, kept as it is " keeps its outer blanks, which shows that text
    // fields are neither trimmed nor parsed.
    const Case cases[] = {
        {"every value",
         {{"ShopItemDatas", "{\"Gems\":[1]}"},
          {"RewardedEnergyData", " not JSON, kept as it is "},
          {"IAPCoinOffersPopup", ""},
          {"ShowReviewPrompt", "3"},
          {"Unknown", "ignored"}},
         {"{\"Gems\":[1]}", " not JSON, kept as it is ", "", "3"},
         {},
         {}},
        {"missing values",
         {{"ShowReviewPrompt", "8"}},
         {authored.ShopItemDatas, authored.RewardedEnergyData, authored.IAPCoinOffersPopup, "8"},
         {},
         {"ShopItemDatas", "RewardedEnergyData", "IAPCoinOffersPopup"}},
        {"a malformed integer",
         {{"ShopItemDatas", "{}"},
          {"RewardedEnergyData", "{}"},
          {"IAPCoinOffersPopup", "{}"},
          {"ShowReviewPrompt", "three"}},
         {"{}", "{}", "{}", "3"},
         {AssignError("ShowReviewPrompt", "int32", "\"three\" is not a 32-bit integer.")},
         {}},
    };
    // The container is refilled in place and the log cleared before every fetch; otherwise a value
    // from the case before could pass for one that was kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *container = authored;
        log.Clear();
        fakes.remoteConfig->serverValues = c.server;
        const auto manager = Fetch();

        EXPECT_TRUE(manager->IsInitialized());
        EXPECT_TRUE(manager->IsDataFetched()) << "set after the last field, whatever failed";
        EXPECT_EQ(AsFields(*container), c.fields);
        EXPECT_EQ(log.Messages(LogLevel::Error), c.errors);
        // Cuts the field name out of each matching info line: the prefix fills indexes 0 to 35, so
        // the name starts at 36 and runs to the next quote.
        Strings missing;
        for (const std::string& line : log.Messages(LogLevel::Info))
            if (line.starts_with("Remote Config: no remote value for '"))
                missing.push_back(line.substr(36, line.find('\'', 36) - 36));
        EXPECT_EQ(missing, c.missing);
    }
}

// Three good values surround one that throws, so the test fails both if the exception escapes and
// if it ends the loop early.
TEST_F(RemoteConfigTest, AServiceFailingWhileOneFieldIsReadCostsOnlyThatField) {
    // Only GetValue differs from the fake, and only for one key; the fetch itself must succeed for
    // the fields to be read at all.
    struct ThrowingRemote final : Engine::Services::IRemoteConfig {
        Engine::Services::FakeRemoteConfig& inner;
        explicit ThrowingRemote(Engine::Services::FakeRemoteConfig& remote) : inner(remote) {}
        void FetchAsync(std::chrono::seconds e, std::function<void(const Engine::Services::FetchResult&)> f) override {
            inner.FetchAsync(e, std::move(f));
        }
        void ActivateAsync(std::function<void(bool)> f) override { inner.ActivateAsync(std::move(f)); }
        Engine::Services::FetchInfo Info() const override { return inner.Info(); }
        std::optional<std::string> GetValue(std::string_view key) const override {
            if (key == "RewardedEnergyData") throw std::runtime_error("value unreadable");
            return inner.GetValue(key);
        }
    };
    fakes.remoteConfig->serverValues = {
        {"ShopItemDatas", "a"}, {"RewardedEnergyData", "b"}, {"IAPCoinOffersPopup", "c"}, {"ShowReviewPrompt", "4"}};
    auto services = fakes.Bundle();
    // Must happen before the manager is created from the bundle, so that its reads go through the
    // wrapper.
    services->remoteConfig = std::make_shared<ThrowingRemote>(*fakes.remoteConfig);
    auto manager = std::make_shared<RemoteConfigManager>(container, services);
    manager->FetchDataAsync();
    // Asserted rather than expected, because the comparisons below mean nothing if the fields were
    // never processed.
    ASSERT_TRUE(TickUntil([&] { return manager->IsDataFetched(); }, 20));
    EXPECT_EQ(AsFields(*container), (Strings{"a", AuthoredValues().RewardedEnergyData, "c", "4"}));
    EXPECT_EQ(log.Messages(LogLevel::Error), Strings{AssignError("RewardedEnergyData", "string", "value unreadable")});
}

// The server has a 9 ready, so an unchanged container proves that the manager stopped before
// copying and not that there was nothing to copy.
TEST_F(RemoteConfigTest, AFetchThatDoesNotSucceedLeavesTheContainerAndIsNeverCopied) {
    fakes.remoteConfig->fetchStatus = Engine::Services::LastFetchStatus::Pending;
    fakes.remoteConfig->serverValues = {{"ShowReviewPrompt", "9"}};
    const auto manager = Fetch();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsDataFetched());
    EXPECT_TRUE(manager->HasFailed());
    EXPECT_EQ(AsFields(*container), AsFields(AuthoredValues()));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              Strings{"Remote Config: OnFetchComplete was unsuccessful\nLastFetchStatus: Pending"});
}

// Tests the assign function of the integer field alone. It takes decimal text with optional white
// space and one sign, and refuses the rest without touching the target.
TEST(RemoteDataField, AnIntegerFieldReadsDecimalTextWithinThirtyTwoBitsAndNothingElse) {
    const RemoteDataField& field = RemoteDataContainer::Fields()[3];
    // The field is picked by position, so this stops the test if the declared order changes and
    // index 3 is no longer the integer.
    ASSERT_EQ(field.name, "ShowReviewPrompt");
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {{"3", 3},           {" 12\n", 12}, {"+4", 4}, {"-5", -5},   {"2147483647", 2147483647},
                          {"2147483648", {}}, {"3.0", {}},   {"", {}},  {"0x10", {}}, {"7 apples", {}},
                          {"+-5", {}},        {"abc", {}}};
    for (const Case& c : cases) {
        RemoteDataContainer target;
        // 42 is not among the accepted values, so it can only remain if nothing was written.
        target.ShowReviewPrompt = 42;
        const auto problem = field.assign(target, c.text);
        EXPECT_EQ(!problem, c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(target.ShowReviewPrompt, c.value.value_or(42)) << '"' << c.text << '"';
        if (problem) {
            // The message quotes the text exactly as received, which for the empty string gives
            // two adjacent quotes.
            EXPECT_EQ(*problem, "\"" + std::string(c.text) + "\" is not a 32-bit integer.");
        }
    }
}

// The order matters beyond looks: another test here picks a field by its index, and AsFields
// results are compared position by position.
TEST(RemoteDataContainerAuthored, TheFieldsAreTheRemoteKeysInDeclaredOrder) {
    Strings names;
    for (const RemoteDataField& field : RemoteDataContainer::Fields()) names.emplace_back(field.name);
    EXPECT_EQ(names, (Strings{"ShopItemDatas", "RewardedEnergyData", "IAPCoinOffersPopup", "ShowReviewPrompt"}));
}

// A text field may be authored as a string or as nested JSON. A string loses only its escapes,
// while an object or array is written back as compact text, so {"Gems": [ ... ]} comes out without
// its spaces.
TEST(RemoteDataContainerAuthored, ADocumentKeepsTextsAndNestedJsonAndNamesEachProblemWithItsFileAndField) {
    Engine::LogCapture log;
    const auto good = RemoteDataContainer::ParseAuthored(
        R"({"ShopItemDatas": {"Gems": [ {"Product": {"Id": 1}} ]}, "RewardedEnergyData": "{\"datas\":[]}",
            "IAPCoinOffersPopup": ["x"], "ShowReviewPrompt": 4})",
        "defaults.json");
    EXPECT_EQ(AsFields(*good), (Strings{R"({"Gems":[{"Product":{"Id":1}}]})", R"({"datas":[]})", R"(["x"])", "4"}));
    EXPECT_TRUE(log.Lines().empty());

    const auto bad = RemoteDataContainer::ParseAuthored(
        R"({"ShopItemDatas": "s", "IAPCoinOffersPopup": "i", "ShowReviewPrompt": 2.5, "ShowReviewPromt": 3})",
        "defaults.json");
    // The good texts "s" and "i" survive beside the bad ones: the fraction leaves its integer at 0
    // and the absent field stays empty.
    EXPECT_EQ(AsFields(*bad), (Strings{"s", "", "i", "0"}));
    EXPECT_EQ(log.Messages(LogLevel::Error), Strings{"defaults.json: /ShowReviewPrompt: expected int32: \"2.5\" is not "
                                                     "a 32-bit integer. The field starts at 0."});
    // A missing field and an unknown key are only warnings, unlike the value of the wrong type
    // above, which is an error.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (Strings{"defaults.json: /RewardedEnergyData: missing; it starts empty.",
                       "defaults.json: /ShowReviewPromt: not a field of RemoteDataContainer; ignored."}));

    log.Clear();
    // Valid JSON of the wrong shape still returns a container, with empty texts and 0, so callers
    // get an object to read.
    EXPECT_EQ(AsFields(*RemoteDataContainer::ParseAuthored("[1]", "defaults.json")), (Strings{"", "", "", "0"}));
    RemoteDataContainer::ParseAuthored("{", "defaults.json");
    RemoteDataContainer::LoadAuthored("/no/such/folder/defaults.json");
    // One error each, in the order of the calls: a wrong top-level shape, broken JSON and a file
    // that cannot be read. The last two are compared by their start, as the rest is the parser's
    // or the system's wording.
    const Strings errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "defaults.json: expected a JSON object keyed by field name. The remote values start empty.");
    EXPECT_TRUE(errors[1].starts_with("defaults.json: not valid JSON (")) << errors[1];
    EXPECT_TRUE(errors[2].starts_with("Failed to read file at /no/such/folder/defaults.json. Exception: "))
        << errors[2];
}

// Guards the asset that ships with the game: no log line at all is allowed, and the nested texts
// must parse into the members checked below.
TEST(RemoteDataContainerAuthored, TheShippedDefaultsLoadCleanlyInTheShapesTheirReadersExpect) {
    Engine::LogCapture log;
    const auto shipped =
        RemoteDataContainer::LoadAuthored(std::filesystem::path(LANE_ASSETS_DIR) / RemoteDataContainer::kAssetPath);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GT(shipped->ShowReviewPrompt, 0);
    const auto shop = nlohmann::json::parse(shipped->ShopItemDatas);
    EXPECT_TRUE(shop["Gems"].is_array() && shop["Bundles"].is_array());
    EXPECT_EQ(shop["Bundles"][0]["Product"]["CoinMultiplierType"], "x2");
    EXPECT_EQ(shop["Bundles"][1]["Product"]["CoinMultiplierType"], "x3");
    EXPECT_TRUE(nlohmann::json::parse(shipped->RewardedEnergyData)["datas"][0].contains("incrementOnLose"));
    EXPECT_TRUE(nlohmann::json::parse(shipped->IAPCoinOffersPopup)["CoinOffers"].is_array());
}

} // namespace
} // namespace CorvaneSDKTesting
