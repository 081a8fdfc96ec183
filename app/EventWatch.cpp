/*
 * Counts and prints hub events that are chosen by name at run time, although each event has its
 * own parameter types. A static table, expanded from the hub's event list, maps each name to a
 * factory that makes a listener of the matching type. Watch looks up or creates the listener, the
 * hub then calls its On for each raise, and Count reads the result.
 */
#include "app/EventWatch.h"

#include <functional>
#include <sstream>
#include <type_traits>

#include "game/Features/Main/BusSystem.h"

namespace App {

using Game::Main::BusSystem;

namespace {

template <class T>
std::string Text(const T& value) {
    using V = std::decay_t<T>;
    // Tested before the arithmetic branch, because bool is arithmetic too and would otherwise
    // print as 1 or 0.
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
        std::ostringstream text;
        // The unary plus promotes small integer types to int, so a char-sized value prints as a
        // number and not as a character. Enums print their numeric value.
        text << +static_cast<std::conditional_t<std::is_enum_v<V>, int, V>>(value);
        return text.str();
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        std::ostringstream text;
        text << value.x << ',' << value.y << ',' << value.z;
        return text.str();
    } else if constexpr (std::is_pointer_v<V>) {
        return value ? "<object>" : "<null>";
    } else {
        return "<value>";
    }
}

// Subscribed for exactly as long as it lives: the destructor passes the same object and method to
// Unsubscribe, so the hub keeps no pointer to a dead listener. The event and the stream are held
// by reference and must outlive it.
template <class Event, class... Params>
class TypedListener final : public EventWatch::Listener {
public:
    TypedListener(Event& event, std::string name, std::ostream& out) : _event(event), _name(std::move(name)), _out(out) {
        _event.Subscribe(this, &TypedListener::On);
    }
    ~TypedListener() override { _event.Unsubscribe(this, &TypedListener::On); }

    void On(Params... args) {
        // Counted before the print test, since Until relies on the counts of events that do not
        // print.
        ++count;
        if (!print) return;
        _out << "event " << _name;
        ((_out << ' ' << Text(args)), ...);
        _out << '\n';
    }

private:
    Event& _event;
    std::string _name;
    std::ostream& _out;
};

using Factory = std::function<std::unique_ptr<EventWatch::Listener>(std::ostream&)>;

// The unnamed function pointer is never called; it is there so that the compiler can deduce Params
// from the event's raiser. The name is kept as a bare pointer, which is fine for the string
// literals the table passes.
template <class Event, class... Params>
Factory MakeFactory(Event& event, const char* name, void (*)(Params...)) {
    return [&event, name](std::ostream& out) { return std::make_unique<TypedListener<Event, Params...>>(event, name, out); };
}

const std::map<std::string, Factory, std::less<>>& Factories() {
    static const std::map<std::string, Factory, std::less<>> factories = {
#define APP_EVENT_LISTENER(name, parameters, arguments) {#name, MakeFactory(BusSystem::name, #name, &BusSystem::Call##name)},
        GAME_MAIN_BUS_EVENTS(APP_EVENT_LISTENER)
#undef APP_EVENT_LISTENER
    };
    return factories;
}

} // namespace

// Destroys the listeners in the map, and each one unsubscribes itself.
EventWatch::~EventWatch() = default;

std::string EventWatch::Watch(const std::string& name, bool print) {
    auto found = _listeners.find(name);
    if (found == _listeners.end()) {
        const auto factory = Factories().find(name);
        if (factory == Factories().end()) return "unknown event \"" + name + "\"";
        found = _listeners.emplace(name, factory->second(_out)).first;
    }
    // Printing can be switched on by a later call but not off. An existing listener is reused, so
    // its count is not reset.
    found->second->print = found->second->print || print;
    return {};
}

long EventWatch::Count(const std::string& name) const {
    const auto found = _listeners.find(name);
    return found == _listeners.end() ? 0 : found->second->count;
}

} // namespace App
