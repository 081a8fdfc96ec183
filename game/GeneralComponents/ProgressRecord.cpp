/*
 * Decodes JSON text into an existing record and returns what went wrong as one string. Parsing and
 * field decoding share one error list, joined at the end, so a single bad field does not hide
 * later ones. Fields are written in place as the loop goes, so a non-empty result can leave the
 * record partly changed.
 */
#include "game/GeneralComponents/ProgressRecord.h"

#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/ReferenceSource.h"
#include "engine/serialization/TypeRegistry.h"

namespace {

namespace Serialization = Engine::Serialization;

/// Progress records hold plain values only; any reference in one is a fault of the file.
class NoReferences final : public Serialization::ReferenceSource {
public:
    Serialization::DataAsset* Asset(const Serialization::Guid&, const Serialization::TypeRequirement&,
                                    Serialization::DecodeContext& context) override {
        context.Error("a progress file holds no references");
        return nullptr;
    }
    const Serialization::ObjectDocument* Template(const Serialization::TemplateKey&, const Serialization::TypeRequirement&,
                                                  Serialization::DecodeContext& context) override {
        context.Error("a progress file holds no references");
        return nullptr;
    }
};

} // namespace

std::string DecodeProgressRecord(std::string_view text, const std::string& file, const Serialization::TypeInfo& type,
                                 void* record) {
    if (text.empty()) return "it is empty";
    Serialization::LoadErrors errors;
    const auto json = Serialization::ParseJsonText(text, file, errors);
    if (json && !json->is_object()) return "it is not a JSON object";
    if (json) {
        NoReferences references;
        Serialization::DecodeContext context(file, errors, Serialization::TypeRegistry::Global(), references);
        // Walks the type's fields, not the JSON's keys, which is why unknown keys go unnoticed.
        for (const Serialization::FieldInfo& field : type.fields) {
            if (!json->contains(field.name)) continue;
            // Needs a name to live until the iteration ends; an unnamed temporary would be gone
            // before the decode it covers.
            const auto scope = context.Enter(field.name);
            field.decode((*json)[field.name], record, context, field);
        }
    }
    std::string damage;
    // Errors ("Unlocked", "x") and ("", "y") become "Unlocked: x; y".
    for (const Serialization::LoadError& error : errors)
        damage += (damage.empty() ? "" : "; ") + (error.path.empty() ? error.message : error.path + ": " + error.message);
    return damage;
}
