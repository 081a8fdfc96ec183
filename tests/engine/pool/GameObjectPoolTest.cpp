/*
 * Checks how a pool lends, takes back, caps and forgets scene objects. The fixture's factory names
 * objects Item1, Item2 and so on, and the pool's callbacks write lines such as "get Item1" to a
 * journal, so a test can compare both which object was used and the order of the callbacks.
 * Destroyed objects count as gone at once but are freed by the next scene Tick, which is why
 * several tests check before and after ticking. Tests that expect warnings, or none, capture the
 * log before they use the pool.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pool/GameObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

/// Counts how often its object is switched on and off.
class EnableCounter : public Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 1e-5f) << "axis " << c;
}

/// A pool over a factory that numbers what it makes, with every callback written to a journal.
class GameObjectPoolTest : public ::testing::Test {
protected:
    // The callbacks and the factory hold the fixture's pointer, so a pool must not outlive the
    // fixture; the tests keep theirs as locals. All pools made here share madeCount and the
    // journal, so a second pool continues the numbering instead of starting again at Item1.
    GameObjectPool MakePool(std::size_t maxSize = GameObjectPool::kUnbounded) {
        auto note = [this](const char* what) {
            return [this, what](GameObject& object) { journal.push_back(std::string(what) + " " + object.Name()); };
        };
        return GameObjectPool(
            root.GetTransform(),
            [this]() -> GameObject& {
                GameObject& made = scene.CreateObject("Item" + std::to_string(++madeCount));
                made.AddComponent<EnableCounter>();
                return made;
            },
            maxSize, {note("get"), note("release"), note("destroy")});
    }
    // Hands over the lines written so far and leaves the journal empty, so each comparison covers
    // just the callbacks since the previous Take.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    Scene scene;
    // Must stay below scene, because members are initialised in declaration order and this one
    // calls into it.
    GameObject& root = scene.CreateObject("Pool");
    int madeCount = 0;
    std::vector<std::string> journal;
};
using Lines = std::vector<std::string>;

TEST_F(GameObjectPoolTest, ReleasedObjectsAreLentAgainPlacedAndReactivated) {
    GameObjectPool pool = MakePool();
    GameObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    // A quarter turn about Y carries forward from +Z to +X, which is the {1, 0, 0} expected below.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    GameObject& first = pool.Get({1, 2, 3}, turned, &holder.GetTransform());
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_EQ(first.GetTransform().Parent(), &holder.GetTransform());
    ExpectNear(first.GetTransform().Position(), {1, 2, 3});
    ExpectNear(first.GetTransform().Forward(), {1, 0, 0});
    EXPECT_EQ(Take(), (Lines{"get Item1"}));
    EXPECT_EQ(pool.LentCount(), 1u);

    first.GetTransform().SetLocalScale(glm::vec3(2.0f));
    pool.Release(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(first.GetTransform().Parent(), &root.GetTransform());
    ExpectNear(first.GetTransform().Position(), {1, 2, 3}); // put away where it was
    EXPECT_EQ(Take(), (Lines{"release Item1"}));
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.LentCount(), 0u);

    // With no parent given, the object leaves the pool's root and stands at the top of the scene,
    // so its parent is null.
    GameObject& again = pool.Get({0, 0, 5}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(madeCount, 1);
    EXPECT_EQ(again.GetTransform().Parent(), nullptr);
    ExpectNear(again.GetTransform().Position(), {0, 0, 5});
    ExpectNear(again.GetTransform().LocalScale(), glm::vec3(2.0f)); // scale is the owner's business
    EXPECT_TRUE(again.ActiveSelf());
    const EnableCounter& hooks = *again.GetComponent<EnableCounter>();
    // The first loan hands out a newly made object that was enabled once and never switched off.
    // The release adds one disable and the second loan one enable, giving 2 and 1.
    EXPECT_EQ(hooks.enables, 2);
    EXPECT_EQ(hooks.disables, 1);
    EXPECT_EQ(Take(), (Lines{"get Item1"}));

    GameObject& second = pool.Get({}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(&second, &first) << "the lent one is not lent twice";
    EXPECT_EQ(madeCount, 2);
}

TEST_F(GameObjectPoolTest, PrewarmMakesIdleObjectsAheadOfNeed) {
    GameObjectPool pool = MakePool();
    pool.Prewarm(3);
    EXPECT_EQ(madeCount, 3);
    EXPECT_EQ(pool.IdleCount(), 3u);
    EXPECT_TRUE(journal.empty()) << "prewarming lends nothing";
    for (Transform* child : root.GetTransform().Children()) EXPECT_FALSE(child->GetGameObject().ActiveSelf());

    // The three prewarmed objects serve these calls, so madeCount stays at 3 until the fourth Get
    // finds nothing idle.
    for (int i = 0; i < 3; ++i) pool.Get({}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(madeCount, 3);
    pool.Get({}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(madeCount, 4) << "an empty pool makes one more";

    GameObjectPool small = MakePool(2);
    small.Prewarm(5);
    EXPECT_EQ(small.IdleCount(), 2u) << "no more than the pool may keep";
    // The first pool had made 4. The capped one stops at 2 of the 5 asked for, so the total is 6,
    // with no surplus objects made and thrown away.
    EXPECT_EQ(madeCount, 6);
}

TEST_F(GameObjectPoolTest, ReleasesBeyondTheMaximumAreDestroyed) {
    GameObjectPool pool = MakePool(2);
    // Refs are used because the third object gets destroyed below, and a Ref can still be asked
    // whether its target is alive.
    std::vector<Ref<GameObject>> lent;
    for (int i = 0; i < 3; ++i) lent.emplace_back(pool.Get({}, glm::quat(1, 0, 0, 0)));
    Take();
    for (const Ref<GameObject>& object : lent) pool.Release(*object);
    // Two releases fill the pool. The third object still gets its release callback before the
    // destroy callback, so cleanup done on release also runs for objects that are not kept.
    EXPECT_EQ(Take(), (Lines{"release Item1", "release Item2", "release Item3", "destroy Item3"}));
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_FALSE(lent[2].Alive());
    scene.Tick(0.02f);
    EXPECT_EQ(scene.FindObject("Item3", true), nullptr);

    // Idle objects are lent last in, first out: Item2 was put away after Item1 and comes back
    // first. That leaves Item1 as the one object for Clear to destroy.
    GameObject& kept = pool.Get({}, glm::quat(1, 0, 0, 0));
    pool.Clear();
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_EQ(Take(), (Lines{"get Item2", "destroy Item1"}));
    EXPECT_TRUE(kept.IsAlive()) << "lent objects are not the pool's to destroy";
    // Clear does not end open loans, so the object can still be returned afterwards and becomes
    // idle.
    pool.Release(kept);
    EXPECT_EQ(pool.IdleCount(), 1u);
}

TEST_F(GameObjectPoolTest, ObjectsDestroyedByOthersDropOutOfThePool) {
    LogCapture log;
    GameObjectPool pool = MakePool();
    GameObject& lent = pool.Get({}, glm::quat(1, 0, 0, 0));
    pool.Prewarm(1);
    const Ref<GameObject> idle(scene.FindObject("Item2", true));
    Take();

    // Releasing a lent object after its destruction ends the loan quietly: no release callback, no
    // warning and nothing put away. This must come before the Tick, since the reference dangles
    // once the object is freed.
    scene.Destroy(lent);
    pool.Release(lent); // destroyed this frame: memory still there, but gone for the pool
    EXPECT_EQ(pool.LentCount(), 0u);
    scene.Destroy(*idle);
    // The idle count drops before the Tick, so a destroyed object is left out even while its
    // memory remains.
    EXPECT_EQ(pool.IdleCount(), 0u);
    scene.Tick(0.02f); // both freed

    const Ref<GameObject> fresh(pool.Get({}, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(fresh->Name(), "Item3") << "neither the destroyed lent nor the destroyed idle one comes back";
    EXPECT_EQ(Take(), (Lines{"get Item3"}));
    EXPECT_TRUE(log.Lines().empty());

    // A release callback that destroys the object leaves nothing to put away.
    GameObjectPool destroying(root.GetTransform(), [this]() -> GameObject& { return scene.CreateObject("Doomed"); },
                              GameObjectPool::kUnbounded, {nullptr, [this](GameObject& o) { scene.Destroy(o); }, nullptr});
    destroying.Release(destroying.Get({}, glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(destroying.IdleCount(), 0u);

    // With its root gone, a pool keeps nothing: its idle objects went with the root.
    pool.Release(*fresh);
    // Item3 was just put away under the root and is destroyed with it. The pool does not destroy
    // it itself, so the journal below has no "destroy Item3".
    scene.Destroy(root);
    scene.Tick(0.02f);
    EXPECT_EQ(pool.IdleCount(), 0u);
    // Without a root the pool can still make and lend objects. It has nowhere to put them on
    // return, so Item4 is destroyed on release.
    GameObject& orphan = pool.Get({2, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(orphan.Name(), "Item4");
    pool.Release(orphan);
    EXPECT_FALSE(orphan.IsAlive());
    EXPECT_EQ(Take(), (Lines{"release Item3", "get Item4", "release Item4", "destroy Item4"}));
    pool.Prewarm(2);
    EXPECT_EQ(madeCount, 4) << "nowhere to keep prewarmed objects";
    scene.Tick(0.02f);
}

TEST_F(GameObjectPoolTest, AnObjectNotLentByThePoolIsLeftAloneWithAWarning) {
    LogCapture log;
    GameObjectPool pool = MakePool();
    GameObject& object = pool.Get({}, glm::quat(1, 0, 0, 0));
    pool.Release(object);
    // The object is already idle, so this call warns and changes nothing. Pooling it twice would
    // let two later Gets lend the same object.
    pool.Release(object);
    EXPECT_EQ(pool.IdleCount(), 1u) << "a second release does not pool it twice";
    GameObject& stranger = scene.CreateObject("Stranger");
    pool.Release(stranger);
    // A refused object is not switched off or moved under the pool's root.
    EXPECT_TRUE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (Lines{"Pool \"Pool\": \"Item1\" is not lent by this pool (released twice, or made elsewhere); left as it is.",
                     "Pool \"Pool\": \"Stranger\" is not lent by this pool (released twice, or made elsewhere); left as it is."}));
}

} // namespace
