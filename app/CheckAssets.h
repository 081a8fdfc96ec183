#pragma once
#include <ostream>
#include <string>

namespace App {

/// The body of `lane-defence --check-assets [DIR]`: loads every document under `folder` against the
/// types registered in Engine::Serialization::TypeRegistry::Global(), prints each error and then
/// each warning ("warning: ...") to `err`, and a one-line summary to `out`. Answers 0 when no
/// document was refused (warnings or not), 1 otherwise.
int RunCheckAssets(const std::string& folder, std::ostream& out, std::ostream& err);

} // namespace App
