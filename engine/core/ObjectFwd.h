#pragma once
// Forward declarations of the engine's scene types, for headers that only pass them around.
namespace Engine {
class Object;
class GameObject;
class Component;
class Transform;
class Scene;
class Collider;
struct Collision;
} // namespace Engine
