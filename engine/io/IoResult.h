#pragma once
#include <string>
#include <utility>

namespace Engine::IO {

/// The outcome of a file operation: success, or the system's message for why it failed.
class [[nodiscard]] IoResult {
public:
    static IoResult Success() { return IoResult(); }
    static IoResult Failure(std::string message) { return IoResult(std::move(message)); }

    bool Ok() const { return !_failed; }
    /// The system's message for the failure; empty on success.
    const std::string& Message() const { return _message; }

private:
    IoResult() = default;
    explicit IoResult(std::string message) : _message(std::move(message)), _failed(true) {}

    std::string _message;
    bool _failed = false;
};

/// The outcome of a file operation that yields a value; `value` is meaningful only when it succeeded.
template <typename T>
struct [[nodiscard]] IoValue {
    T value{};
    IoResult result = IoResult::Success();

    bool Ok() const { return result.Ok(); }
};

} // namespace Engine::IO
