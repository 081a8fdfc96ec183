#pragma once

namespace Engine::Services {

/// The device family the game believes it runs on. The services' settings pick per-platform
/// tokens and identifiers from it; the desktop counts as neither phone family.
enum class Platform { Android, IPhone, Desktop };

} // namespace Engine::Services
