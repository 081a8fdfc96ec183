#pragma once
// What one test may leave behind in the process for the next: the whole binary runs as one process
// in any order, so each test must find the process as a fresh one would be.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

/// The process-wide state a test must put back itself (a fixture or guard that restores it).
struct ProcessState {
    std::vector<std::string> subscribedEvents; // the hub's and the enemy system's own events
    std::size_t spinners = 0;                  // components registered with the RotateSystem
    std::filesystem::path dataFolder;
    std::filesystem::path workingFolder;
    std::vector<std::string> layerNames;
    std::string debugOptions; // the developer console's values: amount, level, time scale

    static ProcessState Now();
    /// One line for each way `after` differs from this.
    std::vector<std::string> Differences(const ProcessState& after) const;
};

/// After each test: puts back what the game itself keeps for a whole run (the assets read, the
/// haptics gate, the sound switch), as a new process would have it, and fails the test that
/// changed anything of a ProcessState. Each test runs with the data folder a temporary one, never
/// the player's own.
class ProcessStateCheck final : public ::testing::EmptyTestEventListener {
public:
    ProcessStateCheck();
    ~ProcessStateCheck() override;

private:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

    std::filesystem::path _dataFolder;
    ProcessState _before;
};

} // namespace TestSupport
