/*
 * Resolves one document inside a database of its own and reads document files as text, reporting
 * failures through the caller's error list.
 */
#include "game/Features/CorvaneSDK/AuthoredAsset.h"

#include "engine/io/Files.h"

namespace Game::CorvaneSDK::Detail {

Engine::Serialization::DataAsset* ResolveSingleDocument(SingleDocument& document, std::string_view text,
                                                        const std::string& source,
                                                        Engine::Serialization::LoadErrors& errors) {
    document.database.AddText(source, text);
    // Assigning replaces what the list held, whereas ReadDocumentText appends to it.
    errors = document.database.Resolve();
    // Found by the same name the text was added under.
    return document.database.FindAsset(std::string_view(source));
}

std::optional<std::string> ReadDocumentText(const std::filesystem::path& file,
                                            Engine::Serialization::LoadErrors& errors) {
    const Engine::IO::IoValue<std::string> text = Engine::IO::Files::ReadText(file);
    if (text.Ok()) return text.value;
    errors.push_back({file.string(), "", "cannot be read: " + text.result.Message()});
    return std::nullopt;
}

} // namespace Game::CorvaneSDK::Detail
