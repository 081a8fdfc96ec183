#pragma once
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Services {

/// What a set of fakes was asked, in order ("AdMediation.Initialize", ...), shared by the fakes
/// of one FakeServices so a test sees the order across services. A call can be scripted to throw,
/// as a broken outside service would.
class FakeJournal {
public:
    /// Notes `call`; throws std::runtime_error("<call> failed") when it was scripted to fail.
    void Record(const std::string& call) {
        _calls.push_back(call);
        if (_failing.contains(call)) throw std::runtime_error(call + " failed");
    }
    /// Every later `call` throws after being noted.
    void FailOn(const std::string& call) { _failing.insert(call); }

    const std::vector<std::string>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<std::string> _calls;
    std::set<std::string> _failing;
};

} // namespace Engine::Services
