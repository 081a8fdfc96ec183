/*
 * Holds the values and keywords that a draw reads from a material. The typed setters all go
 * through Write and the typed getters through Lookup, which puts a value set here before the
 * shader's default. Writes and keyword switches that change something raise one shared counter.
 * The shader is held by plain pointer, so it must outlive the material.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

namespace {
const int kBaseColor = Shader::PropertyToID("_BaseColor");
} // namespace

std::unique_ptr<Material> Material::Create(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Error("No shader is named \"" + std::string(shaderName) + "\"; the material shows the missing look.");
        // Keeps `_shader` from being null. The material still takes the requested name below,
        // which shows what was asked for.
        shader = &Shader::Missing();
    }
    auto material = std::make_unique<Material>(*shader);
    material->_name = std::string(shaderName);
    return material;
}

Material::Material(const Shader& shader) : _shader(&shader), _name(shader.Name()) {}

// The copy's values are its own, so later writes to either do not reach the other, and its change
// count starts at 0. Cloning a clone adds the suffix a second time.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(*_shader);
    copy->_name = _name + " (Instance)";
    copy->_values = _values;
    copy->_keywords = _keywords;
    return copy;
}

// Keeps at most one entry per id, found by a linear search.
void Material::Write(int id, const PropertyValue& value) {
    for (auto& [propertyId, stored] : _values) {
        if (propertyId != id) continue;
        // The stored type is part of the comparison, so int 1 written over float 1.0 counts as a
        // change.
        if (stored == value) return;
        stored = value;
        ++_changes;
        return;
    }
    // The first write of a property counts even when it equals the shader's default.
    _values.emplace_back(id, value);
    ++_changes;
}

// The pointer may refer into `_values`, where a later Write can overwrite or move the entry, so
// the getters copy the value out at once. They treat null as zero.
const PropertyValue* Material::Lookup(int id) const {
    for (const auto& [propertyId, stored] : _values)
        if (propertyId == id) return &stored;
    return _shader->Default(id);
}

// A property holding a colour or vector reads as 0, not as one of its components.
float Material::GetFloat(int id) const {
    const PropertyValue* v = Lookup(id);
    if (!v) return 0.0f;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return 0.0f;
}

int Material::GetInt(int id) const {
    const PropertyValue* v = Lookup(id);
    if (!v) return 0;
    if (const int* i = std::get_if<int>(v)) return *i;
    // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (const float* f = std::get_if<float>(v)) return static_cast<int>(*f);
    return 0;
}

Color Material::GetColor(int id) const {
    const PropertyValue* v = Lookup(id);
    if (!v) return {};
    if (const Color* c = std::get_if<Color>(v)) return *c;
    if (const glm::vec4* w = std::get_if<glm::vec4>(v)) return {w->x, w->y, w->z, w->w};
    return {};
}

glm::vec4 Material::GetVector(int id) const {
    const PropertyValue* v = Lookup(id);
    if (!v) return {};
    if (const glm::vec4* w = std::get_if<glm::vec4>(v)) return *w;
    if (const Color* c = std::get_if<Color>(v)) return {c->r, c->g, c->b, c->a};
    return {};
}

Color Material::MainColor() const { return GetColor(kBaseColor); }
void Material::SetMainColor(const Color& value) { SetColor(kBaseColor, value); }

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list once, so enabling it again neither counts as a change nor
    // alters the order.
    if (IsKeywordEnabled(keyword)) return;
    _keywords.emplace_back(keyword);
    ++_changes;
}

void Material::DisableKeyword(std::string_view keyword) {
    if (std::erase(_keywords, keyword) > 0) ++_changes;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

} // namespace Engine
