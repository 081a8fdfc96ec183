#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A multicast event: an ordered list of handlers, each a receiver plus one of its member
/// functions (or a free function), all invoked synchronously, in subscription order, on Raise.
///
/// The list is copy-on-write: subscribing or unsubscribing during a raise builds a new list, and a
/// raise invokes the list it read when it began. So a handler that (un)subscribes during a raise
/// changes the next raise only, and a nested raise (of this event too) runs to completion inside
/// its handler. Outside a raise the list is changed in place and keeps its storage, so a pooled
/// object that subscribes whenever it is enabled allocates nothing once its list has grown.
/// Raising an event with no handler allocates nothing.
/// Single-threaded by design: no locks, and nothing thrown by a handler is caught.
template <typename... Args>
class Event {
public:
    constexpr Event() = default;
    // Subscribers unsubscribe from this exact object, so it has no copies and never moves.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends `receiver->method` to the list; the same handler may be added more than once.
    template <typename R, typename T>
        requires std::derived_from<R, T>
    void Subscribe(R* receiver, void (T::*method)(Args...)) {
        Append(MakeMember(static_cast<T*>(receiver), method));
    }
    /// Appends a free (or static member) function to the list.
    void Subscribe(void (*function)(Args...)) { Append(MakeFree(function)); }

    /// Removes the last occurrence of `receiver->method`; a handler not in the list changes nothing.
    template <typename R, typename T>
        requires std::derived_from<R, T>
    void Unsubscribe(R* receiver, void (T::*method)(Args...)) {
        RemoveLast(MakeMember(static_cast<T*>(receiver), method));
    }
    /// Removes the last occurrence of a free function; absent, nothing changes.
    void Unsubscribe(void (*function)(Args...)) { RemoveLast(MakeFree(function)); }

    /// Invokes every handler of the current list in order. Each handler receives its own copy of
    /// the arguments, so one handler changing a record is seen neither by the raiser nor by the next.
    void Raise(Args... args) const {
        if (Empty()) return;
        // Holding the list keeps it alive even if a handler replaces it or destroys this event.
        const HandlerListPtr snapshot = _handlers;
        for (const Handler& handler : *snapshot) handler.invoke(handler, args...);
    }

    /// Number of handlers in the list, counting duplicates.
    std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
    /// Whether no handler is subscribed.
    bool Empty() const { return !_handlers || _handlers->empty(); }
    /// The handlers' receivers in invocation order (null for free functions), each as the class
    /// that declared the subscribed method: for tests of who answers an event, and in what order.
    std::vector<const void*> Receivers() const {
        std::vector<const void*> out;
        if (_handlers)
            for (const Handler& handler : *_handlers) out.push_back(handler.receiver);
        return out;
    }

private:
    // A member-function pointer is two words on the ABIs we build for; BytesOf rejects a wider one.
    using OperationBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    /// One subscription. Identity is the receiver, the operation's type (which names its class)
    /// and the operation's bytes; the invoker only knows how to call it back.
    struct Handler {
        void* receiver = nullptr;
        const std::type_info* operationType = nullptr;
        OperationBytes operation{};
        void (*invoke)(const Handler&, const Args&...) = nullptr;

        bool SameAs(const Handler& other) const {
            return receiver == other.receiver && *operationType == *other.operationType &&
                   operation == other.operation;
        }
    };
    using HandlerListPtr = std::shared_ptr<std::vector<Handler>>;

    template <typename Operation>
    static OperationBytes BytesOf(Operation operation) {
        static_assert(sizeof(Operation) <= sizeof(OperationBytes), "operation pointer too large");
        OperationBytes bytes{};
        std::memcpy(bytes.data(), &operation, sizeof(Operation));
        return bytes;
    }
    template <typename Operation>
    static Operation OperationOf(const Handler& handler) {
        Operation operation;
        std::memcpy(&operation, handler.operation.data(), sizeof(Operation));
        return operation;
    }

    template <typename T>
    static Handler MakeMember(T* receiver, void (T::*method)(Args...)) {
        using Method = void (T::*)(Args...);
        auto invoke = [](const Handler& self, const Args&... args) {
            (static_cast<T*>(self.receiver)->*OperationOf<Method>(self))(args...);
        };
        return Handler{receiver, &typeid(Method), BytesOf(method), invoke};
    }
    static Handler MakeFree(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        auto invoke = [](const Handler& self, const Args&... args) { OperationOf<Function>(self)(args...); };
        return Handler{nullptr, &typeid(Function), BytesOf(function), invoke};
    }

    /// No raise holds the list, so it may change in place.
    bool Unshared() const { return _handlers && _handlers.use_count() == 1; }

    void Append(const Handler& handler) {
        if (!Unshared())
            _handlers = _handlers ? std::make_shared<std::vector<Handler>>(*_handlers)
                                  : std::make_shared<std::vector<Handler>>();
        _handlers->push_back(handler);
    }

    void RemoveLast(const Handler& handler) {
        if (!_handlers) return;
        const std::vector<Handler>& current = *_handlers;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (!current[i].SameAs(handler)) continue;
            if (Unshared()) {
                _handlers->erase(_handlers->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
            if (current.size() == 1) {
                _handlers.reset(); // the raise under way keeps the list it read
                return;
            }
            auto list = std::make_shared<std::vector<Handler>>();
            list->reserve(current.size() - 1);
            list->insert(list->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(i));
            list->insert(list->end(), current.begin() + static_cast<std::ptrdiff_t>(i) + 1, current.end());
            _handlers = std::move(list);
            return;
        }
    }

    HandlerListPtr _handlers;
};

/// The event whose handlers have the signature `Signature`, written with parameter names for
/// readability: `EventFor<void(int timelineIndex, int levelIndex)>` is `Event<int, int>`.
template <typename Signature>
struct EventForSignature;
template <typename... Args>
struct EventForSignature<void(Args...)> {
    using Type = Event<Args...>;
};
template <typename Signature>
using EventFor = typename EventForSignature<Signature>::Type;

} // namespace Engine
