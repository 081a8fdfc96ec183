#include "app/ScriptDriver.h"

#include "app/BuiltinWords.h"
#include "app/GameSession.h"

#include <sstream>

namespace App {

std::vector<std::string> SplitWords(const std::string& line) {
    // Without a '#' find gives npos and substr keeps the whole line. The cut needs no space before
    // it: "key A#x" gives "key" and "A".
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

ScriptDriver::ScriptDriver(GameSession& session, std::ostream& out, std::ostream& err)
    : _session(session), _out(out), _err(err) {
    AddBuiltinWords(*this);
}

void ScriptDriver::AddWord(const std::string& name, std::string usage, Word word) {
    // A name that is already present is replaced, built-in ones included.
    _words[name] = Entry{std::move(usage), std::move(word)};
}

int ScriptDriver::Run(std::istream& script) {
    // Whatever ends the script, the scene is shut down as a closed window would, so nothing is lost.
    auto finish = [&](int status) {
        _out.flush();
        _session.Shutdown();
        return status;
    };
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        // A script saved by an editor that marks its files as UTF-8.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (lineNumber == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        const auto found = _words.find(words.front());
        if (found == _words.end()) {
            _err << "script line " << lineNumber << ": unknown command \"" << words.front() << "\"\n";
            return finish(2);
        }
        const std::vector<std::string> args(words.begin() + 1, words.end());
        const Outcome outcome = found->second.run(_session, args, _out);
        if (!outcome.error.empty()) {
            _err << "script line " << lineNumber << ": " << outcome.error << " (usage: " << found->second.usage
                 << ")\n";
            return finish(2);
        }
        if (outcome.quit || _session.PresenterClosed()) break; // a closed window ends the script too
    }
    return finish(0);
}

} // namespace App
