#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/Guid.h"
#include "engine/serialization/LoadError.h"
#include "engine/serialization/ObjectDocument.h"
#include "engine/serialization/ReferenceNotes.h"
#include "engine/serialization/ReferenceSource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Serialization {

class PrototypeStore;
class TypeRegistry;

/// Every authored document of a folder: data assets, templates and scenes, indexed by GUID and by
/// path. Loading reads all documents first, then checks every reference in one pass; a document
/// that does not fit, or that refers to one that does not, is refused whole and leaves nothing
/// behind. Accepted assets are made once and shared for the life of the database.
///
/// A data asset document: {"guid": "...", "type": "Level", "fields": {"Waves": ["<guid>", ...]}}.
/// Templates and scenes: see ObjectDocument.
class AssetDatabase {
public:
    explicit AssetDatabase(const TypeRegistry& types);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// Reads every ".json" file under `folder` (in path order) and resolves them. Answers every
    /// error of the load; the accepted documents are in the database whatever the errors.
    LoadErrors LoadFolder(const std::filesystem::path& folder);
    /// Adds a document written inline (tests, tools), named `path` in the index and in messages.
    /// It joins the next Resolve().
    void AddText(std::string path, std::string_view text);
    /// Checks the documents added since the last call against everything accepted, refuses the ones
    /// that do not fit (and, in turn, those that refer to refused ones), then fills the assets.
    /// Answers the errors in document order.
    LoadErrors Resolve();

    /// The shared instance of an accepted asset, by GUID or by path under the folder; null if none.
    DataAsset* FindAsset(const Guid& guid) const;
    DataAsset* FindAsset(std::string_view path) const;
    /// The same, as a T (null when the asset is of another type).
    template <class T>
    T* Find(const Guid& guid) const {
        return dynamic_cast<T*>(FindAsset(guid));
    }
    template <class T>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindAsset(path));
    }
    /// An accepted template or scene document; null if none (or if it is of the other kind).
    const ObjectDocument* FindTemplate(const Guid& guid) const;
    const ObjectDocument* FindTemplate(std::string_view path) const;
    const ObjectDocument* FindScene(std::string_view path) const;
    /// Every warning of the documents accepted so far (see TypeBuilder::Warn), in load order. A
    /// warning refuses nothing.
    const LoadErrors& Warnings() const { return _warnings; }
    /// How many documents were accepted.
    std::size_t DocumentCount() const { return _accepted.size(); }

    /// The type names its documents are read with.
    const TypeRegistry& Types() const { return _types; }
    /// Resolves references against the accepted documents (used when templates are instantiated).
    ReferenceSource& References() const;
    /// Where the templates' prototypes are made, once each, never woken.
    PrototypeStore& Prototypes() const;

private:
    struct Entry;
    class IndexedReferences;

    void AddDocument(std::string path, std::string file, std::string_view text);
    void ReadDocument(Entry& entry, const Json& json);
    void ReadAsset(Entry& entry, const Json& json, const std::string& typeName);
    bool Index(Entry& entry);
    void Unindex(const Entry& entry);
    void Refuse(Entry& entry);
    LoadErrors CheckReferences(const Entry& entry) const;
    void CheckWarnings(const Entry& entry);
    std::string CheckReference(const NotedReference& reference) const;
    const Entry* FindEntry(const TemplateKey& key) const;

    const TypeRegistry& _types;
    std::vector<std::unique_ptr<Entry>> _accepted;
    std::vector<std::unique_ptr<Entry>> _pending;
    std::unordered_map<Guid, Entry*, GuidHash> _byGuid;
    std::map<std::string, Entry*, std::less<>> _byPath;
    std::map<std::string, std::string, std::less<>> _refused; // GUID text or path -> file
    std::unique_ptr<IndexedReferences> _references;
    LoadErrors _warnings;
    mutable std::unique_ptr<PrototypeStore> _prototypes;
};

} // namespace Engine::Serialization
