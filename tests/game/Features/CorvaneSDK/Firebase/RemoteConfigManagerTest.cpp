/*
 * Checks how remote config texts end up in the fields of a RemoteDataContainer, and how that
 * container gets its own values from an authored document beforehand. The fixture tests script a
 * fake service, let RemoteConfigManager fetch from it, tick until it reports success or failure,
 * and then compare the container and the log. Container, fakes and log are shared through the
 * fixture, so a looped case must reset them before it fetches. The plain tests need no manager:
 * they call AssignRemoteValue on a single field or load documents directly.
 */
#include "game/Features/CorvaneSDK/Firebase/RemoteConfigManager.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteValue.h"

#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"
#include "tests/support/TemporaryDataFolder.h"

#include <nlohmann/json.hpp>

namespace CorvaneSDKTesting {
namespace {

using Engine::LogLevel;
using Engine::Serialization::FieldInfo;
using Engine::Serialization::TypeOf;
using Game::CorvaneSDK::Firebase::AssignRemoteValue;
using Game::CorvaneSDK::Firebase::RemoteConfigManager;
using Strings = std::vector<std::string>;

// Rebuilds the complete error line so that tests can compare it exactly. The type is the kind name
// from the field description, "text" or "whole number", and details is the reason, taken either
// from a refused assignment or from the exception thrown while the value was read.
std::string AssignError(const std::string& field, const std::string& type, const std::string& details) {
    return "Unable to assign value to field '" + field + "' of type '" + type +
           "'. Ensure that the corresponding Remote Config parameter name and type match the field's name and type. "
           "Details: " +
           details;
}

// Looks the field up by name in the type description and throws when it is absent, so a renamed
// field fails the test with its name instead of dereferencing null.
const FieldInfo& DeclaredField(const std::string& name) {
    const FieldInfo* field = TypeOf<RemoteDataContainer>().FindField(name);
    if (!field) throw std::logic_error("RemoteDataContainer declares no field " + name);
    return *field;
}

class RemoteConfigTest : public CorvaneSDKTest {
protected:
    /// Fetches once with the fakes as scripted and ticks until the manager is done.
    std::shared_ptr<RemoteConfigManager> Fetch() {
        auto manager = std::make_shared<RemoteConfigManager>(container, fakes.Bundle());
        manager->FetchDataAsync();
        // Failure ends the wait as well as success, and the result of TickUntil is dropped, so
        // each caller has to check IsDataFetched or HasFailed itself.
        TickUntil([&] { return manager->IsDataFetched() || manager->HasFailed(); }, 20);
        return manager;
    }
};

// Runs whole fetches against three server contents and compares fields, errors and info lines, so
// a field that is skipped silently fails as surely as one that gets a wrong value.
TEST_F(RemoteConfigTest, EachFieldTakesItsRemoteValueAndKeepsItsOwnWhenTheValueIsMissingOrDoesNotFit) {
    struct Case {
        const char* name;
        std::map<std::string, std::string, std::less<>> server;
        Strings fields;
        Strings errors;
        Strings missing; // fields logged as having no remote value
    };
    // A separate instance from the container under test, so the expected texts cannot change when
    // a fetch writes into the container.
    const auto authored = AuthoredValues();
    // The server key "Unknown" matches no field and must cause neither an error nor a change. In
    // the malformed case the expected 3 is the container's own value, because "three" is refused;
    // the three text fields still take their "{}".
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
         {authored->ShopItemDatas, authored->RewardedEnergyData, authored->IAPCoinOffersPopup, "8"},
         {},
         {"ShopItemDatas", "RewardedEnergyData", "IAPCoinOffersPopup"}},
        {"a malformed integer",
         {{"ShopItemDatas", "{}"},
          {"RewardedEnergyData", "{}"},
          {"IAPCoinOffersPopup", "{}"},
          {"ShowReviewPrompt", "three"}},
         {"{}", "{}", "{}", "3"},
         {AssignError("ShowReviewPrompt", "whole number", "expected a whole number, got \"three\"")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh container drops what the previous case assigned. It has to be set before Fetch,
        // which hands the container to the manager it builds.
        container = AuthoredValues();
        log.Clear();
        fakes.remoteConfig->serverValues = c.server;
        const auto manager = Fetch();

        EXPECT_TRUE(manager->IsInitialized());
        EXPECT_TRUE(manager->IsDataFetched()) << "set after the last field, whatever failed";
        EXPECT_EQ(AsFields(*container), c.fields);
        EXPECT_EQ(log.Messages(LogLevel::Error), c.errors);
        // The prefix is 36 characters long, so the key starts at index 36 and ends before the next
        // quote. For ShopItemDatas the closing quote is at 49, which gives a length of 13.
        Strings missing;
        for (const std::string& line : log.Messages(LogLevel::Info))
            if (line.starts_with("Remote Config: no remote value for '"))
                missing.push_back(line.substr(36, line.find('\'', 36) - 36));
        EXPECT_EQ(missing, c.missing);
    }
}

// The exception must be caught per field: the key that throws is second of four, so the values
// after it show that the loop went on.
TEST_F(RemoteConfigTest, AServiceFailingWhileOneFieldIsReadCostsOnlyThatField) {
    // Forwards to the scripted fake and throws for one key only, so fetching and activation behave
    // as in the other tests and the failure occurs purely while a value is read.
    struct ThrowingRemote final : Engine::Services::IRemoteConfig {
        // A plain reference, so the wrapped fake must outlive this object; here the fixture's
        // fakes own it.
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
    // The service is swapped in the bundle before the manager is built from it, so the manager
    // reads through the throwing wrapper from the start.
    services->remoteConfig = std::make_shared<ThrowingRemote>(*fakes.remoteConfig);
    auto manager = std::make_shared<RemoteConfigManager>(container, services);
    manager->FetchDataAsync();
    ASSERT_TRUE(TickUntil([&] { return manager->IsDataFetched(); }, 20));
    // The server does hold "b" for RewardedEnergyData, but the throw comes before the fake is
    // asked, so the authored text stays.
    EXPECT_EQ(AsFields(*container), (Strings{"a", AuthoredValues()->RewardedEnergyData, "c", "4"}));
    EXPECT_EQ(log.Messages(LogLevel::Error), Strings{AssignError("RewardedEnergyData", "text", "value unreadable")});
}

// A fetch that ends as Pending counts as failed, and the 9 waiting on the server must not reach
// the container.
TEST_F(RemoteConfigTest, AFetchThatDoesNotSucceedLeavesTheContainerAndIsNeverCopied) {
    fakes.remoteConfig->fetchStatus = Engine::Services::LastFetchStatus::Pending;
    fakes.remoteConfig->serverValues = {{"ShowReviewPrompt", "9"}};
    const auto manager = Fetch();
    // Initialization and fetching are separate states: the manager is initialized although the
    // fetch failed, and only IsDataFetched stays false.
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsDataFetched());
    EXPECT_TRUE(manager->HasFailed());
    EXPECT_EQ(AsFields(*container), AsFields(*AuthoredValues()));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              Strings{"Remote Config: OnFetchComplete was unsuccessful\nLastFetchStatus: Pending"});
}

// Calls the assignment without a manager, so parsing rules are pinned apart from fetching. An
// integer field tolerates surrounding white space and a single leading plus, while a text field
// keeps even its blanks.
TEST(RemoteValue, AnIntegerFieldReadsItsJsonNumberWithinThirtyTwoBitsAndATextFieldTakesTheTextAsItIs) {
    struct Case {
        const char* field;
        const char* text;
        std::optional<std::string> value; // the field afterwards; nothing: refused, the field kept
    };
    // 2147483647 is the largest 32-bit value and is accepted, one more is refused rather than
    // wrapped. "3.0" is refused although its value is whole, and "7 apples" shows that a valid
    // start is not enough.
    const Case cases[] = {
        {"ShowReviewPrompt", "3", "3"},
        {"ShowReviewPrompt", " 12\n", "12"},
        {"ShowReviewPrompt", "+4", "4"},
        {"ShowReviewPrompt", "-5", "-5"},
        {"ShowReviewPrompt", "2147483647", "2147483647"},
        {"ShowReviewPrompt", "2147483648", {}},
        {"ShowReviewPrompt", "3.0", {}},
        {"ShowReviewPrompt", "", {}},
        {"ShowReviewPrompt", "0x10", {}},
        {"ShowReviewPrompt", "7 apples", {}},
        {"ShowReviewPrompt", "+-5", {}},
        {"ShowReviewPrompt", "\"3\"", {}},
        {"ShowReviewPrompt", "[3]", {}},
        {"RewardedEnergyData", " 3 ", " 3 "},
        {"RewardedEnergyData", "{\"datas\": []}", "{\"datas\": []}"},
        {"RewardedEnergyData", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- \"" + c.text + "\"");
        const auto target = AuthoredValues();
        // No accepted case yields 42, so finding it afterwards proves that a refused text left the
        // field alone.
        target->ShowReviewPrompt = 42;
        const auto problem = AssignRemoteValue(DeclaredField(c.field), target.get(), c.text);
        const std::string after =
            c.field == std::string("ShowReviewPrompt") ? std::to_string(target->ShowReviewPrompt) : target->RewardedEnergyData;
        // An empty result means the assignment succeeded, hence the negation: a problem must be
        // returned exactly when the case has no value.
        EXPECT_EQ(!problem, c.value.has_value());
        EXPECT_EQ(after, c.value.value_or("42"));
        if (problem) {
            EXPECT_TRUE(problem->starts_with("expected a whole number")) << *problem;
        }
    }
}

// Pins names, order, kinds and the required flag together. The names double as the remote keys, so
// renaming a field would cut it off from its server value.
TEST(RemoteDataContainerAuthored, TheDeclaredFieldsAreTheRemoteKeysInOrderAndEachIsRequired) {
    Strings fields;
    for (const FieldInfo& field : TypeOf<RemoteDataContainer>().fields)
        fields.push_back(field.name + ": " + field.kind + (field.required ? ", required" : ""));
    EXPECT_EQ(fields, (Strings{"ShopItemDatas: text, required", "RewardedEnergyData: text, required",
                               "IAPCoinOffersPopup: text, required", "ShowReviewPrompt: whole number, required"}));
}

TEST(RemoteDataContainerAuthored, ADocumentFillsTheFieldsAndOneThatDoesNotFitNamesEachProblemAndStartsEmpty) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    Engine::LogCapture log;
    // The header stops inside the outer object; each document below appends its "fields" and the
    // closing brace.
    const std::string header = R"({"guid": "00000000-0000-0000-0000-00000000c0de", "type": "RemoteDataContainer", )";
    folder.Write("good.json", header + R"("fields": {"ShopItemDatas": "{\"Gems\":[]}", "RewardedEnergyData": "r",
        "IAPCoinOffersPopup": "", "ShowReviewPrompt": 4}})");
    const auto good = RemoteDataContainer::LoadAuthored(folder / "good.json");
    EXPECT_EQ(AsFields(*good), (Strings{R"({"Gems":[]})", "r", "", "4"}));
    EXPECT_EQ(good->AssetTypeName(), "RemoteDataContainer");
    EXPECT_TRUE(log.Lines().empty());

    // Holds four problems: an object where text belongs, the fraction 2.5, a misspelled key and no
    // RewardedEnergyData. IAPCoinOffersPopup is valid, yet it comes out empty too because the
    // whole document is refused.
    folder.Write("bad.json", header + R"("fields": {"ShopItemDatas": {"Gems": []}, "IAPCoinOffersPopup": "i",
        "ShowReviewPrompt": 2.5, "ShowReviewPromt": 3}})");
    const auto bad = RemoteDataContainer::LoadAuthored(folder / "bad.json");
    EXPECT_EQ(AsFields(*bad), (Strings{"", "", "", "0"})) << "a document that does not fit is refused whole";
    const std::string file = (folder / "bad.json").string();
    // Problems of keys that are present come first, then the required field that is absent, and
    // the refusal closes the list.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (Strings{file + ": /fields/ShopItemDatas: expected a text string, got an object",
                       file + ": /fields/ShowReviewPrompt: expected a whole number, got 2.5",
                       file + ": /fields/ShowReviewPromt: RemoteDataContainer has no field \"ShowReviewPromt\"",
                       file + ": /fields/RewardedEnergyData: this field is required and missing",
                       file + ": refused; the remote values start empty."}));

    // The count of exactly two errors below holds only if the lines of the bad document are gone.
    log.Clear();
    EXPECT_EQ(AsFields(*RemoteDataContainer::LoadAuthored(folder / "none.json")), (Strings{"", "", "", "0"}));
    const Strings errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Only the start is compared, since the reason after it comes from the failed read.
    EXPECT_TRUE(errors[0].starts_with((folder / "none.json").string() + ": cannot be read: ")) << errors[0];
}

// Loads the real asset, so an edit to the shipped defaults that breaks a shape checked here fails
// in the tests. The text fields hold JSON of their own, which loading does not check; parse throws
// on invalid text and so fails the test.
TEST(RemoteDataContainerAuthored, TheShippedDefaultsLoadCleanlyInTheShapesTheirReadersExpect) {
    Engine::LogCapture log;
    const auto shipped =
        RemoteDataContainer::LoadAuthored(std::filesystem::path(LANE_ASSETS_DIR) / RemoteDataContainer::kAssetPath);
    EXPECT_TRUE(log.Lines().empty());
    // A refused document would leave 0 here.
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
