#pragma once

namespace Engine::Serialization {
class TypeRegistry;
}

namespace Engine {

/// Makes the engine's own components and assets known to documents under their class names:
/// MeshRenderer, LineRenderer, TrailRenderer, TextRenderer, ParticleRenderer, Camera, Rigidbody,
/// BoxCollider, SphereCollider, CapsuleCollider, ParticleSystem, Animator; the assets
/// MaterialAsset and AnimatorControllerAsset.
void RegisterEngineTypes(Serialization::TypeRegistry& types);

} // namespace Engine
