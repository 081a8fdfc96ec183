#pragma once

namespace Engine::IO {

/// A test seam. While one is alive, every atomic write stops where a crash would hurt most: after
/// its temporary file is written and flushed, before the rename. The target keeps its old content,
/// the temporary file stays behind and the write reports a failure.
class SimulatedWriteCrash {
public:
    SimulatedWriteCrash();
    ~SimulatedWriteCrash();
    SimulatedWriteCrash(const SimulatedWriteCrash&) = delete;
    SimulatedWriteCrash& operator=(const SimulatedWriteCrash&) = delete;

    /// Whether an atomic write should stop before its rename now.
    static bool Active();

    /// The failure message an interrupted write reports.
    static constexpr const char* kMessage = "simulated crash before the rename";
};

} // namespace Engine::IO
