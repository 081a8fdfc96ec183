#pragma once
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace App {

/// Listens to hub events by name for the script driver: counts their raises and, when asked,
/// prints each one ("event WaveLoad 1") as it happens. Subscribes only to the events named, and
/// lets go of them all when it goes.
class EventWatch {
public:
    explicit EventWatch(std::ostream& out) : _out(out) {}
    ~EventWatch();
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

    /// Starts counting `name`; with `print`, also prints each raise. Answers an error for an unknown event.
    std::string Watch(const std::string& name, bool print);
    /// How many times `name` was raised since it was first watched.
    long Count(const std::string& name) const;

    /// One watched event.
    class Listener {
    public:
        virtual ~Listener() = default;
        long count = 0;
        bool print = false;
    };

private:
    std::ostream& _out;
    std::map<std::string, std::unique_ptr<Listener>, std::less<>> _listeners;
};

} // namespace App
