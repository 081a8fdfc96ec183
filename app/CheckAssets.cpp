/*
 * Prints what the engine's asset check found, errors before warnings, then a summary, and turns
 * the presence of errors into the exit status.
 */
#include "app/CheckAssets.h"

#include "engine/serialization/CheckAssets.h"
#include "engine/serialization/TypeRegistry.h"

namespace App {
namespace {

// Adds a plain s for every count but one: 0 errors, 1 error, 2 errors.
std::string Count(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

} // namespace

int RunCheckAssets(const std::string& folder, std::ostream& out, std::ostream& err) {
    const auto check = Engine::Serialization::CheckAssets(folder, Engine::Serialization::TypeRegistry::Global());
    for (const std::string& line : check.errors) err << line << "\n";
    for (const std::string& line : check.warnings) err << "warning: " << line << "\n";
    // Two errors and one warning end the line as `: 2 errors, 1 warning.`; the warning part is
    // left out when there are none.
    out << "Checked " << folder << ": " << (check.errors.empty() ? "no errors" : Count(check.errors.size(), "error"));
    if (!check.warnings.empty()) out << ", " << Count(check.warnings.size(), "warning");
    out << ".\n";
    return check.errors.empty() ? 0 : 1;
}

} // namespace App
