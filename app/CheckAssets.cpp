/*
 * Runs the engine's asset check over a folder and turns its list of errors into printed lines, a
 * summary and an exit status. The details go to err and the summary to out, so the two can be
 * redirected separately.
 */
#include "app/CheckAssets.h"

#include "engine/serialization/CheckAssets.h"
#include "engine/serialization/TypeRegistry.h"

namespace App {

int RunCheckAssets(const std::string& folder, std::ostream& out, std::ostream& err) {
    const auto errors = Engine::Serialization::CheckAssets(folder, Engine::Serialization::TypeRegistry::Global());
    for (const std::string& line : errors) err << line << "\n";
    if (errors.empty()) {
        out << "Checked " << folder << ": no errors.\n";
        return 0;
    }
    out << "Checked " << folder << ": " << errors.size() << (errors.size() == 1 ? " error.\n" : " errors.\n");
    return 1;
}

} // namespace App
