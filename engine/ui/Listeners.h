#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::UI {

/// A listener's hold on what it listens to: the listener is called until the connection is
/// disconnected or goes away, so a component that keeps its connections as members stops
/// listening when it is destroyed.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> live) : _live(std::move(live)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _live = std::move(other._live);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto live = _live.lock()) *live = false;
        _live.reset();
    }
    bool Connected() const {
        const auto live = _live.lock();
        return live && *live;
    }

private:
    std::weak_ptr<bool> _live;
};

/// Functions called in the order they were added, each held by its Connection. A call runs over
/// a copy of the list, so a listener may add or disconnect listeners (its own included) or
/// destroy what owns the list; such changes count from the next call.
template <class... Args>
class Listeners {
public:
    Connection Add(std::function<void(Args...)> listener) {
        Compact();
        auto live = std::make_shared<bool>(true);
        _entries.push_back({std::move(listener), live});
        return Connection(live);
    }
    /// Disconnects every listener.
    void RemoveAll() {
        for (Entry& entry : _entries) *entry.live = false;
        _entries.clear();
    }
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot)
            if (*entry.live) entry.call(args...);
    }
    /// Listeners still connected.
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Entry& entry : _entries) count += *entry.live ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        std::function<void(Args...)> call;
        std::shared_ptr<bool> live;
    };
    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return !*entry.live; });
    }
    std::vector<Entry> _entries;
};

} // namespace Engine::UI
