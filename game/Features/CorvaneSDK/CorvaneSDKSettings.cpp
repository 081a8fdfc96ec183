/*
 * Turns a settings document, given as a file or as text, into a settings object that is never
 * null, since both entry points end in Settle, which logs the errors and puts default settings in
 * place of a refused document.
 */
#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/AuthoredAsset.h"

namespace Game::CorvaneSDK {
namespace {

/// An error line without the part that repeats what the document says (", got ..." after a
/// field's expectation, "; last read: ..." after a syntax error).
std::string WithoutDocumentText(const Engine::Serialization::LoadError& error) {
    Engine::Serialization::LoadError shown = error;
    // Cuts from the marker to the end: "expected a number, got abc" is logged as "expected a
    // number".
    for (const std::string_view echo : {", got ", "; last read: "})
        if (const std::size_t at = shown.message.find(echo); at != std::string::npos) shown.message.erase(at);
    return shown.Line();
}

std::shared_ptr<const CorvaneSDKSettings> Settle(AuthoredAsset<CorvaneSDKSettings> read, const std::string& source) {
    // Logged before the asset is looked at, so errors show whichever object is returned.
    for (const Engine::Serialization::LoadError& error : read.errors) Engine::Log::Error(WithoutDocumentText(error));
    if (read.asset) return read.asset;
    Engine::Log::Error(source + ": refused; the publisher services start with empty tokens and ad-unit identifiers.");
    return std::make_shared<const CorvaneSDKSettings>();
}

} // namespace

std::shared_ptr<const CorvaneSDKSettings> CorvaneSDKSettings::Load(const std::filesystem::path& file) {
    return Settle(LoadAuthoredAsset<CorvaneSDKSettings>(file), file.string());
}

std::shared_ptr<const CorvaneSDKSettings> CorvaneSDKSettings::Read(std::string_view text, const std::string& source) {
    return Settle(ReadAuthoredAsset<CorvaneSDKSettings>(text, source), source);
}

} // namespace Game::CorvaneSDK
