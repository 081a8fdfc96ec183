#pragma once
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace App {

class GameSession;

/// Runs the headless game from a line-based script: one command a line, words separated by
/// spaces, `#` starting a comment; a UTF-8 byte-order mark before the first word is skipped. The
/// end of the script acts as `quit`.
class ScriptDriver {
public:
    /// What a word answers: an error message (empty when it went well), and whether to stop.
    struct Outcome {
        std::string error;
        bool quit = false;
    };
    using Word = std::function<Outcome(GameSession&, const std::vector<std::string>& args, std::ostream& out)>;

    ScriptDriver(GameSession& session, std::ostream& out, std::ostream& err);

    /// Adds a command; later features add theirs beside the built-in ones.
    void AddWord(const std::string& name, std::string usage, Word word);

    /// Runs the script to its end or to `quit`. Answers the process's exit status: 0 after a clean
    /// run, 2 after a bad line (named with its line number), after which nothing more runs.
    int Run(std::istream& script);

private:
    struct Entry {
        std::string usage;
        Word run;
    };
    GameSession& _session;
    std::ostream& _out;
    std::ostream& _err;
    std::map<std::string, Entry> _words;
};

/// Splits a script line into words, dropping a `#` comment.
std::vector<std::string> SplitWords(const std::string& line);

} // namespace App
