/*
 * Listens for its particle system's stop between OnEnable and OnDisable, and sets `hit` back to
 * false on each one. With no system assigned, enabling and disabling do nothing.
 */
#include "game/SplashCollisionHandler.h"

void SplashCollisionHandler::Describe(Engine::Serialization::TypeBuilder<SplashCollisionHandler>& type) {
    type.Field("particle", &SplashCollisionHandler::particle);
}

void SplashCollisionHandler::OnEnable() {
    if (Engine::ParticleSystem* system = particle.Get()) system->Stopped.Subscribe(this, &SplashCollisionHandler::OnStopped);
}

void SplashCollisionHandler::OnDisable() {
    if (Engine::ParticleSystem* system = particle.Unchecked())
        system->Stopped.Unsubscribe(this, &SplashCollisionHandler::OnStopped);
}

void SplashCollisionHandler::OnStopped(Engine::ParticleSystem&) { hit = false; }
