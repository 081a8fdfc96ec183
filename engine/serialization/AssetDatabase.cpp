/*
 * Reads JSON documents into entries, then accepts or refuses each one whole. The first decoding
 * only notes references, since their targets may not be read yet, and leaves the entry in _pending
 * with its errors. Resolve indexes the error-free entries, drops those whose references fail until
 * the rest agree, decodes the data assets again with real pointers and moves the survivors to
 * _accepted. The two index maps hold plain pointers to entries owned by those lists, so a refused
 * entry must be out of the maps before _pending is cleared.
 */
#include "engine/serialization/AssetDatabase.h"

#include "engine/io/Files.h"
#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/PrototypeStore.h"
#include "engine/serialization/TypeName.h"
#include "engine/serialization/TypeRegistry.h"

#include <algorithm>
#include <system_error>

namespace Engine::Serialization {

/// One document, from the moment it is read until it is accepted (or refused and dropped).
struct AssetDatabase::Entry {
    std::string path;
    std::string file;
    std::optional<Guid> guid;
    const AssetType* assetType = nullptr;
    std::unique_ptr<DataAsset> asset; // made when read, so references can be type-checked; filled when accepted
    // Kept from the first decoding for the second one in Resolve, then released.
    Json fields = Json::object();
    std::unique_ptr<ObjectDocument> document;
    std::vector<NotedReference> references;
    LoadErrors errors;
    bool refused = false;

    /// "a Level asset", "a template" or "a scene", for messages.
    std::string KindName() const {
        if (asset) return WithArticle(assetType->name) + " asset";
        return document && document->GetKind() == ObjectDocument::Kind::Scene ? "a scene" : "a template";
    }
};

/// The reference source of the applying pass: the accepted (and about to be accepted) documents.
class AssetDatabase::IndexedReferences final : public ReferenceSource {
public:
    explicit IndexedReferences(const AssetDatabase& database) : _database(database) {}

    DataAsset* Asset(const Guid& guid, const TypeRequirement& requirement, DecodeContext& context) override {
        // Assets exist from the first decoding on, so a pointer can be given out before its target
        // is filled; two assets may therefore refer to each other. A requirement without an
        // accepts function takes an asset of any type.
        const auto found = _database._byGuid.find(guid);
        DataAsset* asset = found == _database._byGuid.end() ? nullptr : found->second->asset.get();
        if (asset && (!requirement.accepts || requirement.accepts(*asset))) return asset;
        context.Error("no " + requirement.name + " asset has the GUID " + guid.ToString());
        return nullptr;
    }

    const ObjectDocument* Template(const TemplateKey& key, const TypeRequirement& root, DecodeContext& context) override {
        const Entry* entry = _database.FindEntry(key);
        const ObjectDocument* document = entry ? entry->document.get() : nullptr;
        if (document && document->GetKind() == ObjectDocument::Kind::Template && document->RootMeets(root)) return document;
        context.Error("no template " + key.Text() + " with a " + (root.name.empty() ? "root" : root.name) + " was loaded");
        return nullptr;
    }

private:
    const AssetDatabase& _database;
};

// The reference source only stores the reference to this database here and looks into the maps
// later, at each request.
AssetDatabase::AssetDatabase(const TypeRegistry& types)
    : _types(types), _references(std::make_unique<IndexedReferences>(*this)) {}

AssetDatabase::~AssetDatabase() {
    _prototypes.reset(); // its components may still point at the assets
}

LoadErrors AssetDatabase::LoadFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return {{folder.generic_string(), "", "no such folder"}};

    LoadErrors listing;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Has its own error code: a failure to examine one entry skips that entry, whereas a
        // failure in the outer code ends the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(folder));
    }
    if (error) listing.push_back({folder.generic_string(), "", "could not be read whole: " + error.message()});
    // Directory order is unspecified. Sorting fixes the order of the messages and also which of
    // two documents with the same GUID is accepted, as the first one indexed keeps it.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });

    for (const fs::path& relative : files) {
        const std::string file = (folder / relative).generic_string();
        const auto text = IO::Files::ReadText(folder / relative);
        if (text.Ok()) {
            AddDocument(relative.generic_string(), file, text.value);
        } else {
            // An unreadable file still becomes an entry, so its error appears in path order and a
            // reference to its path is reported as refused instead of unknown.
            auto entry = std::make_unique<Entry>();
            entry->path = relative.generic_string();
            entry->file = file;
            entry->errors.push_back({file, "", "cannot be read: " + text.result.Message()});
            _pending.push_back(std::move(entry));
        }
    }
    LoadErrors errors = Resolve();
    errors.insert(errors.begin(), listing.begin(), listing.end());
    return errors;
}

void AssetDatabase::AddText(std::string path, std::string_view text) {
    std::string file = path;
    AddDocument(std::move(path), std::move(file), text);
}

void AssetDatabase::AddDocument(std::string path, std::string file, std::string_view text) {
    auto entry = std::make_unique<Entry>();
    entry->path = std::move(path);
    entry->file = std::move(file);
    // The entry joins _pending whether or not the text could be parsed; Resolve sorts out the ones
    // with errors.
    if (const auto json = ParseJsonText(text, entry->file, entry->errors)) ReadDocument(*entry, *json);
    _pending.push_back(std::move(entry));
}

void AssetDatabase::ReadDocument(Entry& entry, const Json& json) {
    LoadErrors& errors = entry.errors;
    if (!json.is_object()) {
        errors.push_back({entry.file, "", "expected a JSON object at the top of the document, got " + DescribeValue(json)});
        return;
    }
    std::string typeName;
    if (!json.contains("type"))
        errors.push_back({entry.file, "/type", "missing; name the document's type: a data asset type, \"Template\" or \"Scene\""});
    else if (!json["type"].is_string())
        errors.push_back({entry.file, "/type", "expected a type name, got " + DescribeValue(json["type"])});
    else
        typeName = json["type"].get<std::string>();
    const bool isScene = typeName == TypeRegistry::kScene;

    if (json.contains("guid")) {
        const Json& guid = json["guid"];
        // A value that is not a string and a string that does not parse both end as no GUID, and
        // so share one message. A scene may leave the GUID out, but one that is written must be
        // valid.
        entry.guid = guid.is_string() ? Guid::Parse(guid.get<std::string>()) : std::nullopt;
        if (!entry.guid)
            errors.push_back({entry.file, "/guid",
                              "expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got " + DescribeValue(guid)});
    } else if (!isScene) {
        errors.push_back({entry.file, "/guid", "missing; every data asset and template needs a GUID"});
    }
    if (typeName.empty()) return;

    ReferenceNotes notes(entry.references);
    if (typeName == TypeRegistry::kTemplate || isScene)
        entry.document = ObjectDocument::Read(json, isScene ? ObjectDocument::Kind::Scene : ObjectDocument::Kind::Template,
                                              entry.file, entry.path, entry.guid, *this, errors, notes);
    else
        ReadAsset(entry, json, typeName);
}

void AssetDatabase::ReadAsset(Entry& entry, const Json& json, const std::string& typeName) {
    const AssetType* type = _types.FindAsset(typeName);
    if (!type) {
        entry.errors.push_back({entry.file, "/type",
                                "unknown type \"" + typeName + "\"; expected a data asset type, \"Template\" or \"Scene\""});
        return;
    }
    // Misplaced keys are errors, not ignored: a "Waves" beside "type" instead of inside "fields"
    // is reported at /Waves and the document is refused.
    for (const auto& [key, value] : json.items())
        if (key != "guid" && key != "type" && key != "fields")
            entry.errors.push_back({entry.file, "/" + PointerSegment(key),
                                    "a data asset document has only \"guid\", \"type\" and \"fields\"; its fields go under \"fields\""});
    entry.assetType = type;
    entry.fields = json.contains("fields") ? json["fields"] : Json::object();

    ReferenceNotes notes(entry.references);
    DecodeContext context(entry.file, entry.errors, _types, notes);
    const auto scope = context.Enter("fields");
    // Read into the new asset already, so whole-value checks see its values; references stay
    // empty until the second pass fills them.
    entry.asset = type->create();
    DecodeFields(*type->info, entry.fields, type->info->self(*entry.asset), context);
    // The default GUID is used only when the document's own was missing or malformed; that has
    // already been recorded as an error, so such an asset is never accepted.
    entry.asset->_guid = entry.guid.value_or(Guid());
    entry.asset->_path = entry.path;
    entry.asset->_typeName = type->name;
}

// Makes both checks before changing either map, so a false answer leaves no trace. If a.json and
// b.json share a GUID, a.json is indexed first and keeps it, while b.json gets the error.
bool AssetDatabase::Index(Entry& entry) {
    if (const auto taken = _byPath.find(entry.path); taken != _byPath.end()) {
        entry.errors.push_back({entry.file, "", "a document with the same path was already loaded"});
        return false;
    }
    if (entry.guid) {
        if (const auto taken = _byGuid.find(*entry.guid); taken != _byGuid.end()) {
            entry.errors.push_back({entry.file, "/guid", "the GUID " + entry.guid->ToString() + " is already used by " + taken->second->file});
            return false;
        }
        _byGuid.emplace(*entry.guid, &entry);
    }
    _byPath.emplace(entry.path, &entry);
    return true;
}

// Only for an entry that Index accepted. For one it turned down, this would erase the other
// document that holds the same GUID or path.
void AssetDatabase::Unindex(const Entry& entry) {
    if (entry.guid) _byGuid.erase(*entry.guid);
    _byPath.erase(entry.path);
}

// Records the file under both keys a reference can use, so CheckReference can tell a refused
// target from one that never existed. A key already recorded keeps its first file.
void AssetDatabase::Refuse(Entry& entry) {
    entry.refused = true;
    if (entry.guid) _refused.emplace(entry.guid->ToString(), entry.file);
    _refused.emplace(entry.path, entry.file);
}

LoadErrors AssetDatabase::Resolve() {
    for (auto& entry : _pending)
        if (!entry->errors.empty() || !Index(*entry)) Refuse(*entry);

    // A refusal can break the references of documents already checked: go round until none falls.
    for (bool changed = true; changed;) {
        // Suppose A refers to B, B refers to a missing C, and A comes first. Round one passes A
        // and refuses B, round two refuses A, and round three changes nothing and ends the loop.
        // Each round but the last refuses at least one document, so it must end. Documents
        // accepted by earlier calls are not checked again; they cannot lose a target, because only
        // pending entries are ever unindexed.
        changed = false;
        for (auto& entry : _pending) {
            if (entry->refused) continue;
            LoadErrors found = CheckReferences(*entry);
            if (found.empty()) continue;
            // Nothing is lost by replacing the list: an entry not refused so far has no errors.
            entry->errors = std::move(found);
            Unindex(*entry);
            Refuse(*entry);
            changed = true;
        }
    }

    for (auto& entry : _pending) {
        if (entry->refused || !entry->asset) continue;
        // The same fields are decoded over the same object, this time with a source that answers
        // with real pointers. Lists and dictionaries are cleared by their codecs first, so their
        // items are not doubled.
        DecodeContext context(entry->file, entry->errors, _types, *_references);
        const auto scope = context.Enter("fields");
        const TypeInfo& info = *entry->assetType->info;
        DecodeFields(info, entry->fields, info.self(*entry->asset), context);
        entry->fields = Json();
    }
    // Only once every accepted asset is filled: a rule may follow references.
    for (auto& entry : _pending)
        if (!entry->refused && entry->asset) CheckWarnings(*entry);

    LoadErrors errors;
    for (auto& entry : _pending) {
        errors.insert(errors.end(), entry->errors.begin(), entry->errors.end());
        // Moving the unique_ptr leaves the Entry where it is in memory, so the pointers in _byGuid
        // and _byPath stay valid. The refused entries stay behind and are destroyed by the clear
        // below.
        if (!entry->refused) _accepted.push_back(std::move(entry));
    }
    _pending.clear();
    return errors;
}

// Runs once for each accepted asset, as the entry leaves _pending in the same Resolve; the list
// grows over successive calls. An empty message means the rule is satisfied.
void AssetDatabase::CheckWarnings(const Entry& entry) {
    const TypeInfo& info = *entry.assetType->info;
    for (const WarningRule& rule : info.warnings)
        if (std::string message = rule.check(info.self(*entry.asset)); !message.empty())
            _warnings.push_back({entry.file, "/fields/" + PointerSegment(rule.field), std::move(message)});
}

// Collects every broken reference of the document, not just the first, each at the JSON path noted
// while reading.
LoadErrors AssetDatabase::CheckReferences(const Entry& entry) const {
    LoadErrors errors;
    for (const NotedReference& reference : entry.references)
        if (std::string message = CheckReference(reference); !message.empty())
            errors.push_back({entry.file, reference.jsonPath, std::move(message)});
    return errors;
}

// Answers an empty string when the reference fits, otherwise the message for it.
std::string AssetDatabase::CheckReference(const NotedReference& reference) const {
    const TypeRequirement& requirement = reference.requirement;
    // Must be spelled as Refuse spells its keys, GUID text or path, or the lookup in _refused
    // misses.
    const std::string key = reference.isTemplate ? reference.templateKey.Text() : reference.assetGuid.ToString();
    const Entry* target = nullptr;
    if (reference.isTemplate) {
        target = FindEntry(reference.templateKey);
    } else if (const auto found = _byGuid.find(reference.assetGuid); found != _byGuid.end()) {
        target = found->second;
    }
    if (!target) {
        // Asked only after the index has missed. A GUID refused as a duplicate is in _refused too,
        // yet it still resolves to the document that holds it.
        if (const auto refused = _refused.find(key); refused != _refused.end())
            return "refers to " + key + " (" + refused->second + "), which was refused";
        if (!reference.isTemplate) return "no asset has the GUID " + key;
        return reference.templateKey.guid ? "no template has the GUID " + key : "no template at \"" + key + "\"";
    }
    if (!reference.isTemplate) {
        // A template can be found by GUID as well but has no asset, so an asset reference to it
        // ends here with "is a template" in the message.
        if (!target->asset || (requirement.accepts && !requirement.accepts(*target->asset)))
            return "expected " + WithArticle(requirement.name) + " asset, but " + key + " is " + target->KindName() + " (" + target->file + ")";
        return "";
    }
    if (!target->document || target->document->GetKind() != ObjectDocument::Kind::Template)
        return "expected a template, but " + key + " is " + target->KindName() + " (" + target->file + ")";
    if (!target->document->RootMeets(requirement))
        return "the template " + key + " (" + target->file + ") has no " + requirement.name + " on its root object";
    return "";
}

// A GUID takes precedence: when the key has one, its path is not tried. While Resolve runs, this
// also finds pending entries that are indexed but may still be refused.
const AssetDatabase::Entry* AssetDatabase::FindEntry(const TemplateKey& key) const {
    if (key.guid) {
        const auto found = _byGuid.find(*key.guid);
        return found == _byGuid.end() ? nullptr : found->second;
    }
    const auto found = _byPath.find(key.path);
    return found == _byPath.end() ? nullptr : found->second;
}

// Null as well when the GUID belongs to a template or scene, since those entries hold a document
// and no asset.
DataAsset* AssetDatabase::FindAsset(const Guid& guid) const {
    const auto found = _byGuid.find(guid);
    return found == _byGuid.end() ? nullptr : found->second->asset.get();
}

DataAsset* AssetDatabase::FindAsset(std::string_view path) const {
    const auto found = _byPath.find(path);
    return found == _byPath.end() ? nullptr : found->second->asset.get();
}

const ObjectDocument* AssetDatabase::FindTemplate(const Guid& guid) const {
    const Entry* entry = FindEntry({guid, {}});
    return entry && entry->document && entry->document->GetKind() == ObjectDocument::Kind::Template ? entry->document.get() : nullptr;
}

const ObjectDocument* AssetDatabase::FindTemplate(std::string_view path) const {
    const Entry* entry = FindEntry({std::nullopt, std::string(path)});
    return entry && entry->document && entry->document->GetKind() == ObjectDocument::Kind::Template ? entry->document.get() : nullptr;
}

// Looked up by path alone, because a scene need not have a GUID.
const ObjectDocument* AssetDatabase::FindScene(std::string_view path) const {
    const Entry* entry = FindEntry({std::nullopt, std::string(path)});
    return entry && entry->document && entry->document->GetKind() == ObjectDocument::Kind::Scene ? entry->document.get() : nullptr;
}

ReferenceSource& AssetDatabase::References() const { return *_references; }

// Made at the first request, which is why the member is mutable; the reference stays good until
// the database is destroyed.
PrototypeStore& AssetDatabase::Prototypes() const {
    if (!_prototypes) _prototypes = std::make_unique<PrototypeStore>();
    return *_prototypes;
}

} // namespace Engine::Serialization
