/*
 * Makes one live Material out of the fields a designer wrote, and describes those fields for
 * serialization. The asset owns that material and GetMaterial hands out a bare pointer, valid no
 * longer than the asset itself.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

Material* MaterialAsset::GetMaterial() {
    // The fields are read only on this first call; changing them afterwards does not reach the
    // material.
    if (!_material) {
        _material = Material::Create(shader);
        // Create names the material after its shader; the asset's path replaces that.
        _material->SetName(AssetPath());
        // Set before the lists, so a "_BaseColor" entry in `colors` overrides `color`. A property
        // named in both lists ends up with its colour.
        _material->SetMainColor(color);
        for (const FloatProperty& property : floats) _material->SetFloat(Shader::PropertyToID(property.name), property.value);
        for (const ColorProperty& property : colors) _material->SetColor(Shader::PropertyToID(property.name), property.value);
        for (const std::string& keyword : keywords) _material->EnableKeyword(keyword);
    }
    return _material.get();
}

// Found by argument-dependent lookup, so they sit in the properties' own namespace.
static void Describe(Serialization::TypeBuilder<MaterialAsset::FloatProperty>& type) {
    type.Field("name", &MaterialAsset::FloatProperty::name).Required();
    type.Field("value", &MaterialAsset::FloatProperty::value);
}
static void Describe(Serialization::TypeBuilder<MaterialAsset::ColorProperty>& type) {
    type.Field("name", &MaterialAsset::ColorProperty::name).Required();
    type.Field("value", &MaterialAsset::ColorProperty::value);
}

void MaterialAsset::Describe(Serialization::TypeBuilder<MaterialAsset>& type) {
    type.Field("shader", &MaterialAsset::shader);
    type.Field("color", &MaterialAsset::color);
    type.Field("floats", &MaterialAsset::floats);
    type.Field("colors", &MaterialAsset::colors);
    type.Field("keywords", &MaterialAsset::keywords);
    // Reports an unknown shader against the asset itself; GetMaterial would only log it and fall
    // back to the missing look.
    type.Check([](const MaterialAsset& asset) -> std::string {
        return Shader::Find(asset.shader) ? "" : "no shader is named \"" + asset.shader + "\"";
    });
}

} // namespace Engine
