#pragma once

namespace Engine::IO {

/// A test seam: a crash of the process at a chosen step of its saves. While one is alive, the
/// first `landedSteps` steps (an atomic write's rename, a file's deletion) happen; the next one
/// stops where a crash would hurt most, an atomic write after its temporary file is written and
/// flushed but before the rename, and every later step stops likewise, as a dead process changes
/// nothing more. A stopped step reports a failure and leaves its target as it was.
class SimulatedWriteCrash {
public:
    explicit SimulatedWriteCrash(int landedSteps = 0);
    ~SimulatedWriteCrash();
    SimulatedWriteCrash(const SimulatedWriteCrash&) = delete;
    SimulatedWriteCrash& operator=(const SimulatedWriteCrash&) = delete;

    /// Whether the crash has come: some step was stopped.
    bool Reached() const;

    /// Counts a step about to change the disk and answers whether it must stop instead.
    static bool StopsNextStep();

    /// The failure message a stopped step reports.
    static constexpr const char* kMessage = "simulated crash before the rename";
};

} // namespace Engine::IO
