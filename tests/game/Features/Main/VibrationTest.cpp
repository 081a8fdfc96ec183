/*
 * Tests the static vibration switch by counting the pulses that reach a recording haptics object.
 * Use installs the haptics and a store and leaves the switch unread; the first pulse then reads it
 * from the store, and after that SetVibrationState is what changes it. A test therefore has to
 * call Use before anything else, and the fixture clears both objects afterwards.
 */
#include "game/Features/Main/Vibration.h"

#include "engine/haptics/RecordingHaptics.h"
#include "engine/io/PreferenceStore.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace Game::Main {
namespace {

using Engine::HapticPulse;

void PulseEachWay() {
    Vibration::VibrateButtonClick();
    Vibration::VibrateOnDamage();
    Vibration::VibrateOnKill();
}

class VibrationTest : public ::testing::Test {
protected:
    void TearDown() override { Vibration::Use(nullptr, nullptr); } // the switch is process-wide

    /// A store holding `vibrationState` under "VibrationState", or nothing when it is empty.
    std::shared_ptr<Engine::IO::PreferenceStore> Store(std::optional<int> vibrationState) {
        auto store = std::make_shared<Engine::IO::PreferenceStore>(data / "preferences.json");
        // Stores in one test share a path, so an old value is removed before a missing key can be
        // tried.
        store->DeleteKey("VibrationState");
        if (vibrationState) store->SetInt("VibrationState", *vibrationState);
        return store;
    }

    Engine::IO::Testing::TemporaryDataFolder data;
    std::shared_ptr<Engine::RecordingHaptics> haptics = std::make_shared<Engine::RecordingHaptics>();
};

TEST_F(VibrationTest, PulsesGoThroughOnlyWhileTheStoredSwitchIsOn) {
    struct Case {
        const char* what;
        bool hasStore;
        std::optional<int> stored;
        bool on;
    };
    const std::vector<Case> cases = {
        {"missing key", true, std::nullopt, true},
        {"stored 1", true, 1, true},
        {"stored 0", true, 0, false},
        {"any other value", true, 7, true},
        {"no store at all", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by the cases, and its counts would otherwise add up.
        haptics->Clear();
        Vibration::Use(haptics, c.hasStore ? Store(c.stored) : nullptr);

        PulseEachWay();

        EXPECT_EQ(Vibration::VibrationState(), c.on);
        EXPECT_EQ(haptics->Count(HapticPulse::Light), c.on ? 1 : 0) << "the hit";
        EXPECT_EQ(haptics->Count(HapticPulse::Selection), c.on ? 2 : 0) << "the click and the kill";
    }
}

TEST_F(VibrationTest, TheSwitchIsReadOnceAtFirstUseThenOnlyTheSettingsChangeIt) {
    const auto store = Store(0);
    Vibration::Use(haptics, store);
    Vibration::VibrateOnKill(); // first use: off
    // The store now says on, but the pulse above has already read off, so the next one must stay
    // silent.
    store->SetInt("VibrationState", 1);

    Vibration::VibrateOnKill();
    EXPECT_FALSE(Vibration::VibrationState()) << "the store is not read again";
    EXPECT_EQ(haptics->Count(HapticPulse::Selection), 0);

    Vibration::SetVibrationState(true);
    Vibration::VibrateOnKill();
    EXPECT_EQ(haptics->Count(HapticPulse::Selection), 1);

    // Use makes the switch unread again, and this store holds 0. The setter comes before the first
    // read, so the pulse must not fetch that 0 and undo it.
    Vibration::Use(haptics, Store(0));
    Vibration::SetVibrationState(true); // a setting made before any read wins over the store
    Vibration::VibrateOnDamage();
    EXPECT_EQ(haptics->Count(HapticPulse::Light), 1);
}

} // namespace
} // namespace Game::Main
