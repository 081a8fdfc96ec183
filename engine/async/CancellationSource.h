#pragma once
#include "engine/async/CancellationToken.h"

#include <memory>

namespace Engine {

/// Write side of a cancellation: hands out tokens and cancels them all at once.
/// Cancelling is permanent and may be repeated harmlessly. Dropping or replacing a source does not
/// cancel it: its tokens keep the state they had. A moved-from source is inert (its Cancel does
/// nothing and its tokens are never cancelled).
class CancellationSource {
public:
    CancellationSource() : _cancelled(std::make_shared<bool>(false)) {}
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    /// Marks every token of this source as cancelled; the waits holding them stop their tasks
    /// at the scheduler's next pass.
    void Cancel() {
        if (_cancelled) *_cancelled = true;
    }
    bool IsCancellationRequested() const { return _cancelled && *_cancelled; }
    /// A token that reads this source's state, now and later.
    CancellationToken Token() const { return CancellationToken(_cancelled); }

private:
    std::shared_ptr<bool> _cancelled;
};

} // namespace Engine
