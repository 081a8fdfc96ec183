#pragma once
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/LoadError.h"
#include "engine/serialization/TypeRegistry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game::CorvaneSDK {

/// A data asset read from one document on its own, or why it could not be.
template <class T>
struct AuthoredAsset {
    /// Null when the document was refused.
    std::shared_ptr<T> asset;
    Engine::Serialization::LoadErrors errors;
};

namespace Detail {

/// A database over one document, with a registry of the one type it may hold. It lives as long
/// as any pointer to its asset, since the asset is owned by it.
struct SingleDocument {
    Engine::Serialization::TypeRegistry types;
    Engine::Serialization::AssetDatabase database{types};
};

/// Resolves `text`, named `source` in the errors, and answers its asset (null if refused).
Engine::Serialization::DataAsset* ResolveSingleDocument(SingleDocument& document, std::string_view text,
                                                        const std::string& source,
                                                        Engine::Serialization::LoadErrors& errors);
/// The text of `file`, or nothing with the reason added to `errors`.
std::optional<std::string> ReadDocumentText(const std::filesystem::path& file,
                                            Engine::Serialization::LoadErrors& errors);

} // namespace Detail

/// Reads a document of the data-asset type T (registered as T::kTypeName) through the
/// serialization layer, outside any game-wide database: the publisher services start before
/// one exists. A document that does not fit is refused whole, as the layer refuses it.
template <class T>
AuthoredAsset<T> ReadAuthoredAsset(std::string_view text, const std::string& source) {
    auto document = std::make_shared<Detail::SingleDocument>();
    document->types.AddAsset<T>(std::string(T::kTypeName));
    AuthoredAsset<T> read;
    if (T* asset = dynamic_cast<T*>(Detail::ResolveSingleDocument(*document, text, source, read.errors)))
        read.asset = std::shared_ptr<T>(std::move(document), asset);
    return read;
}

/// The same for the document at `file`.
template <class T>
AuthoredAsset<T> LoadAuthoredAsset(const std::filesystem::path& file) {
    AuthoredAsset<T> read;
    if (const auto text = Detail::ReadDocumentText(file, read.errors)) read = ReadAuthoredAsset<T>(*text, file.string());
    return read;
}

} // namespace Game::CorvaneSDK
