#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class Material;
struct Lighting;

/// One value of a material's property block.
using PropertyValue = std::variant<float, int, Color, glm::vec4>;

/// How a shaded surface meets what is already drawn.
enum class BlendMode {
    Opaque,   // replaces
    Alpha,    // mixes by its alpha
    Additive, // adds its colour, weighted by its alpha (glows, particles)
};

/// What a per-face routine knows of the face it colours (world space).
struct FaceInput {
    glm::vec3 normal;   // unit, pointing out of the front side
    glm::vec3 position; // the face's centre
    glm::vec3 toCamera; // unit, from the face towards the camera
    const Lighting& lighting;
};

/// What a per-pixel routine knows of the point it colours.
struct PixelInput {
    glm::vec2 uv;  // 0..1 across the surface, v up
    float aspect;  // the surface's width over its height in the world, so shapes keep their proportions
    float time;    // scene seconds, for animated surfaces
};

using FaceRoutine = Color (*)(const Material&, const FaceInput&);
using PixelRoutine = Color (*)(const Material&, const PixelInput&);

/// A shader property as a shader declares it: its name and the value it reads when unset.
struct ShaderProperty {
    std::string name;
    PropertyValue defaultValue;
};

/// A named surface look: a C++ routine that reads a material's property block and keywords, the
/// properties it declares, and how its output blends. Lit looks colour whole faces (the low-poly
/// style); pixel looks such as the health bar are evaluated over the surface's texture space.
class Shader {
public:
    struct Definition {
        std::string name;
        std::vector<ShaderProperty> properties;
        BlendMode blend = BlendMode::Opaque;
        bool twoSided = false;        // back faces drawn too
        FaceRoutine face = nullptr;   // exactly one of the two routines is set
        PixelRoutine pixel = nullptr;
    };

    /// The process-wide id of a property name; the same name always answers the same id.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    /// A shader by its name ("Standard", "Unlit", ...), or null.
    static const Shader* Find(std::string_view name);
    /// Adds a shader beside the built-in ones. A taken name or a definition without exactly one
    /// routine is a programmer error (LANE_ASSERT).
    static const Shader* Register(Definition definition);
    /// The look of a material whose shader was not found: flat magenta, so the mistake shows.
    static const Shader& Missing();

    const std::string& Name() const { return _definition.name; }
    bool HasProperty(int id) const { return Default(id) != nullptr; }
    /// The declared default of a property, or null when the shader does not declare it.
    const PropertyValue* Default(int id) const;
    BlendMode Blend() const { return _definition.blend; }
    bool TwoSided() const { return _definition.twoSided; }
    FaceRoutine Face() const { return _definition.face; }
    PixelRoutine Pixel() const { return _definition.pixel; }

    explicit Shader(Definition definition);

private:
    Definition _definition;
    std::vector<std::pair<int, PropertyValue>> _defaults; // by id
};

} // namespace Engine
