#pragma once
#include <memory>
#include <utility>

namespace Engine {

/// Read side of a cancellation: a task's waits check it and stop the task once it reads true.
/// Cheap to copy; a default token is never cancelled. It keeps its source's flag alive, so it
/// stays valid (and keeps answering) after the source is gone.
class CancellationToken {
public:
    CancellationToken() = default;

    /// Whether the source behind this token has been cancelled.
    bool IsCancellationRequested() const { return _cancelled && *_cancelled; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> _cancelled;
};

} // namespace Engine
