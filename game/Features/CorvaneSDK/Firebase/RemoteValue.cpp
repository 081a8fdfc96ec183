#include "game/Features/CorvaneSDK/Firebase/RemoteValue.h"

#include "engine/io/JsonNesting.h"
#include "engine/serialization/Codec.h"
#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/ReferenceSource.h"
#include "engine/serialization/TypeRegistry.h"

#include <cctype>

namespace Game::CorvaneSDK::Firebase {
namespace {

using Engine::Serialization::DecodeContext;
using Engine::Serialization::Json;

/// Remote values are plain values: none may name an asset or a template.
class NoReferences final : public Engine::Serialization::ReferenceSource {
public:
    Engine::Serialization::DataAsset* Asset(const Engine::Serialization::Guid&,
                                            const Engine::Serialization::TypeRequirement&,
                                            DecodeContext& context) override {
        context.Error("a remote value cannot refer to an asset");
        return nullptr;
    }
    const Engine::Serialization::ObjectDocument* Template(const Engine::Serialization::TemplateKey&,
                                                          const Engine::Serialization::TypeRequirement&,
                                                          DecodeContext& context) override {
        context.Error("a remote value cannot refer to a template");
        return nullptr;
    }
};

/// The JSON value a field reads from the remote text: the text itself for a text field.
Json RemoteJson(bool isText, std::string_view text) {
    if (isText) return Json(std::string(text));
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    std::string_view trimmed =
        first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    // JSON has no plus sign, but a number typed into the remote console may carry one.
    if (trimmed.size() > 1 && trimmed[0] == '+' && std::isdigit(static_cast<unsigned char>(trimmed[1])))
        trimmed.remove_prefix(1);
    Json parsed = Json::parse(trimmed, nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? Json(std::string(text)) : parsed;
}

} // namespace

std::optional<std::string> AssignRemoteValue(const Engine::Serialization::FieldInfo& field, void* owner,
                                             std::string_view text) {
    const bool isText = field.kind == Engine::Serialization::Codec<std::string>::Kind();
    if (!isText && Engine::IO::NestsTooDeep(text)) return Engine::IO::TooDeepReason();
    const Json value = RemoteJson(isText, text);
    Engine::Serialization::LoadErrors errors;
    NoReferences references;
    DecodeContext context("remote value", errors, Engine::Serialization::TypeRegistry::Global(), references);
    // Checked before it is written, so a refused value leaves the field untouched whatever its kind.
    field.decode(value, nullptr, context, field);
    if (errors.empty()) field.decode(value, owner, context, field);
    if (errors.empty()) return std::nullopt;
    std::string reasons;
    for (const auto& error : errors) reasons += (reasons.empty() ? "" : "; ") + error.message;
    return reasons;
}

} // namespace Game::CorvaneSDK::Firebase
