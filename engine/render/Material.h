#pragma once
#include "engine/core/Object.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A shader with its property block and keywords: what a renderer draws with. Materials are
/// owned by whoever made them (an asset, a component) and renderers refer to them by handle, so a
/// material destroyed by its owner simply stops being drawn.
class Material final : public Object {
public:
    /// A new material of the named shader. An unknown name logs an error and gives a material of
    /// the missing-shader look, so the fault shows instead of crashing.
    static std::unique_ptr<Material> Create(std::string_view shaderName);
    explicit Material(const Shader& shader);
    /// A copy with the same shader, values and keywords, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Shader& GetShader() const { return *_shader; }

    /// Whether the shader declares the property (a value can be set either way).
    bool HasProperty(int id) const { return _shader->HasProperty(id); }

    void SetFloat(int id, float value) { Write(id, value); }
    void SetInt(int id, int value) { Write(id, value); }
    void SetColor(int id, const Color& value) { Write(id, value); }
    void SetVector(int id, const glm::vec4& value) { Write(id, value); }
    /// The value set, else the shader's default, else zero. Numbers convert between float and
    /// int, colours and vectors into each other.
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    glm::vec4 GetVector(int id) const;

    /// The main colour, "_BaseColor".
    Color MainColor() const;
    void SetMainColor(const Color& value);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// The keywords on, in the order they were enabled.
    const std::vector<std::string>& ShaderKeywords() const { return _keywords; }

    /// Counts the writes that changed a value or a keyword: lets callers (and tests) see whether
    /// anything was touched.
    std::uint64_t ChangeCount() const { return _changes; }

private:
    void Write(int id, const PropertyValue& value);
    const PropertyValue* Lookup(int id) const;

    const Shader* _shader;
    std::string _name;
    std::vector<std::pair<int, PropertyValue>> _values; // set values by id
    std::vector<std::string> _keywords;
    std::uint64_t _changes = 0;
};

} // namespace Engine
