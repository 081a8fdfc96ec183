#pragma once
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/serialization/DataAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// A material as designers write it: a shader by name, its main colour, any other float and colour
/// properties and the keywords on. Renderers that name it share the one material it makes.
class MaterialAsset final : public Serialization::DataAsset {
public:
    struct FloatProperty {
        std::string name;
        float value = 0.0f;
    };
    struct ColorProperty {
        std::string name;
        Color value;
    };

    std::string shader = "Standard";
    Color color = Color::White();
    std::vector<FloatProperty> floats;
    std::vector<ColorProperty> colors;
    std::vector<std::string> keywords;

    /// The shared material, made on first use from the fields above.
    Material* GetMaterial();

    static void Describe(Serialization::TypeBuilder<MaterialAsset>& type);

private:
    std::unique_ptr<Material> _material;
};

} // namespace Engine
