#pragma once
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

/// Notes every contact hook its object receives as "Self Hook Other in step N" (or "after step N"
/// outside a physics step), marking an other party that is being destroyed with "(dead)".
class ContactJournal : public Component {
public:
    explicit ContactJournal(std::vector<std::string>& lines) : _lines(lines) {}
    std::function<void(Collider&)> onTriggerEnter;
    std::function<void(const Collision&)> onCollisionEnter;
    std::vector<Collision> collisions; // every collision hook's argument, in order

protected:
    void OnTriggerEnter(Collider& other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", *collision.collider);
        collisions.push_back(collision);
        if (onCollisionEnter) onCollisionEnter(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        Note("CollisionExit", *collision.collider);
        collisions.push_back(collision);
    }

private:
    void Note(const char* hook, Collider& other) {
        const Time& time = GetScene().GetTime();
        _lines.push_back(Name() + " " + hook + " " + other.Name() + (other.IsAlive() ? "" : " (dead)") +
                         (time.InFixedStep() ? " in step " : " after step ") + std::to_string(time.FixedStepCount()));
    }
    std::vector<std::string>& _lines;
};

/// Runs a callback from one hook of the frame, once armed; records the step count it ran at.
class Action : public Component {
public:
    enum class When { FixedUpdate, Update };
    void Arm(When when, std::function<void()> action) {
        _when = when;
        _action = std::move(action);
    }
    std::int64_t ranAt = -1;

protected:
    void FixedUpdate() override { RunIf(When::FixedUpdate); }
    void Update() override { RunIf(When::Update); }

private:
    void RunIf(When when) {
        if (!_action || when != _when) return;
        ranAt = GetScene().GetTime().FixedStepCount();
        auto action = std::move(_action);
        _action = nullptr;
        action();
    }
    When _when = When::Update;
    std::function<void()> _action;
};

/// A scene with a physics world, a shared contact journal and helpers that build bodies.
class PhysicsSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PhysicsWorld& World() { return scene.System<PhysicsWorld>(); }
    std::int64_t Steps() { return scene.GetTime().FixedStepCount(); }
    /// Ticks 1/60 s frames until a physics step has run; answers that step's number.
    std::int64_t Step() {
        const std::int64_t before = Steps();
        while (Steps() == before) scene.Tick(kFrame);
        return Steps();
    }
    void StepTimes(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    /// An object with a box collider of `size` at `position`, then a journal. The collider comes
    /// first so that on deactivation it is disabled while the journal is still enabled.
    GameObject& MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, bool trigger = false) {
        GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        object.AddComponent<ContactJournal>(journal);
        return object;
    }
    Rigidbody& AddBody(GameObject& object, bool kinematic, bool useGravity = true) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetIsKinematic(kinematic);
        body.SetUseGravity(useGravity);
        return body;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        lines.swap(journal);
        return lines;
    }

    std::vector<std::string> journal;
    Scene scene;
};

using Lines = std::vector<std::string>;

} // namespace Engine::Testing
