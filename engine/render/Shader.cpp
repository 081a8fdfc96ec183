/*
 * Holds two process-wide tables, both built on first use: property names, numbered as they first
 * appear, and shaders, searched by name. The shader table starts with the built-in ones and grows
 * through Register. A Shader turns its property names into ids when constructed, so later lookups
 * compare integers.
 */
#include "engine/render/Shader.h"

#include "engine/core/Assert.h"
#include "engine/render/BuiltinShaders.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

struct PropertyNames {
    std::deque<std::string> names; // stable addresses for PropertyName
    std::unordered_map<std::string, int> ids;
};

PropertyNames& Names() {
    static PropertyNames table;
    return table;
}

Color MissingLook(const Material&, const FaceInput&) { return {1.0f, 0.0f, 1.0f, 1.0f}; }

// Each shader has its own allocation, so pointers given out by Find and Register stay valid when
// the vector grows.
std::vector<std::unique_ptr<Shader>>& Shaders() {
    static std::vector<std::unique_ptr<Shader>> shaders = [] {
        std::vector<std::unique_ptr<Shader>> made;
        for (Shader::Definition& d : BuiltinShaders()) made.push_back(std::make_unique<Shader>(std::move(d)));
        return made;
    }();
    return shaders;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& table = Names();
    const auto found = table.ids.find(std::string(name));
    if (found != table.ids.end()) return found->second;
    // The id is the name's index in the deque: the first name gets 0, the next 1. PropertyName
    // relies on this, so names must never be removed or reordered.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string unknown;
    const PropertyNames& table = Names();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[id] : unknown;
}

Shader::Shader(Definition definition) : _definition(std::move(definition)) {
    for (const ShaderProperty& p : _definition.properties) _defaults.emplace_back(PropertyToID(p.name), p.defaultValue);
}

const PropertyValue* Shader::Default(int id) const {
    for (const auto& [propertyId, value] : _defaults)
        if (propertyId == id) return &value;
    return nullptr;
}

const Shader* Shader::Find(std::string_view name) {
    for (const auto& shader : Shaders())
        if (shader->Name() == name) return shader.get();
    return nullptr;
}

const Shader* Shader::Register(Definition definition) {
    const bool taken = Find(definition.name) != nullptr;
    // True when exactly one routine is null: with only face set it compares false with true; with
    // both or neither set the sides are equal.
    const bool oneRoutine = (definition.face == nullptr) != (definition.pixel == nullptr);
    LANE_ASSERT(!taken, "a shader named \"" + definition.name + "\" is already registered");
    LANE_ASSERT(oneRoutine, "the shader \"" + definition.name + "\" needs exactly one routine (per face or per pixel)");
    if (taken || !oneRoutine) return nullptr; // a user's build draws with what it has
    Shaders().push_back(std::make_unique<Shader>(std::move(definition)));
    return Shaders().back().get();
}

const Shader& Shader::Missing() {
    // Kept out of Shaders(), so having it does not take up its name there.
    static const Shader missing(Definition{"Hidden/Missing", {}, BlendMode::Opaque, false, &MissingLook, nullptr});
    return missing;
}

} // namespace Engine
