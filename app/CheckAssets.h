#pragma once
#include <ostream>
#include <string>

namespace App {

/// The body of `lane-defence --check-assets [DIR]`: loads every document under `folder` against the
/// types registered in Engine::Serialization::TypeRegistry::Global(), prints each error to `err`
/// and then a one-line summary to `out`. Answers 0 when everything fits, 1 otherwise.
int RunCheckAssets(const std::string& folder, std::ostream& out, std::ostream& err);

} // namespace App
