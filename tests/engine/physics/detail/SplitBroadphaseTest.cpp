// The broadphase never pairs two kinematic proxies, yet pairs them with every other kind as they
// come, move and go, and finds them in bounds queries.
#include "engine/physics/detail/SplitBroadphase.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

using Engine::PhysicsDetail::SplitBroadphase;

namespace {

// Checks which pairs the broadphase reports as unit boxes are added, moved and removed, and which
// boxes a bounds query visits. Each proxy carries a pointer into a shared tag array, so results
// can be compared as small integers instead of addresses. Tests place boxes through the fixture's
// helpers, then ask for the pairs, which first runs the pair calculation. The fixture keeps the
// proxies still alive in a set, and its destructor hands those back to the broadphase.
class SplitBroadphaseTest : public ::testing::Test {
protected:
    SplitBroadphaseTest() : dispatcher(&configuration) {}
    ~SplitBroadphaseTest() override {
        // This body runs before the members are destroyed, so the broadphase and dispatcher are
        // still usable here. Proxies a test already removed have left the set and are not
        // destroyed twice.
        for (btBroadphaseProxy* proxy : proxies) broadphase.destroyProxy(proxy, &dispatcher);
    }

    btBroadphaseProxy* Add(int tag, const btVector3& centre, bool kinematic) {
        // The mask accepts all groups for both kinds, so the group is the only filter value that
        // tells a kinematic proxy from the others.
        const int group = kinematic ? SplitBroadphase::kKinematicGroup : btBroadphaseProxy::DefaultFilter;
        btBroadphaseProxy* proxy = broadphase.createProxy(centre - btVector3(0.5f, 0.5f, 0.5f), centre + btVector3(0.5f, 0.5f, 0.5f),
                                                          BOX_SHAPE_PROXYTYPE, tags + tag, group,
                                                          btBroadphaseProxy::AllFilter, &dispatcher);
        proxies.insert(proxy);
        return proxy;
    }
    void Move(btBroadphaseProxy* proxy, const btVector3& centre) {
        broadphase.setAabb(proxy, centre - btVector3(0.5f, 0.5f, 0.5f), centre + btVector3(0.5f, 0.5f, 0.5f), &dispatcher);
    }
    void Remove(btBroadphaseProxy* proxy) {
        broadphase.destroyProxy(proxy, &dispatcher);
        proxies.erase(proxy);
    }
    // Pointer difference from the array's start gives the index: a client object of tags + 2
    // yields 2. Only addresses matter, the stored ints are never read.
    static int Tag(const btBroadphaseProxy* proxy) { return static_cast<int>(static_cast<int*>(proxy->m_clientObject) - tags); }
    // The pairs after a step, each as its two tags, smaller first.
    std::set<std::pair<int, int>> Pairs() {
        // The broadphase lets a parted pair go over a few steps, as Bullet's own does.
        for (int step = 0; step < 4; ++step) broadphase.calculateOverlappingPairs(&dispatcher);
        std::set<std::pair<int, int>> out;
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const int a = Tag(pairs[i].m_pProxy0), b = Tag(pairs[i].m_pProxy1);
            // Bullet may hold a pair in either order, so (2, 0) and (0, 2) both become {0, 2}.
            out.insert({std::min(a, b), std::max(a, b)});
        }
        return out;
    }

    static int tags[8];
    // Declared before the dispatcher, which takes its address on construction and must be
    // destroyed first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    SplitBroadphase broadphase;
    std::set<btBroadphaseProxy*> proxies;
};
int SplitBroadphaseTest::tags[8];

using PairSet = std::set<std::pair<int, int>>;

TEST_F(SplitBroadphaseTest, KinematicProxiesPairWithOthersButNeverWithOneAnother) {
    Add(0, {0, 0, 0}, true);
    Add(1, {0.5f, 0, 0}, true);
    EXPECT_EQ(Pairs(), PairSet{}) << "two kinematic proxies in one place";
    Add(2, {0, 0.5f, 0}, false);
    EXPECT_EQ(Pairs(), (PairSet{{0, 2}, {1, 2}}));
    Add(3, {0.2f, 0, 0}, false);
    EXPECT_EQ(Pairs(), (PairSet{{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
}

TEST_F(SplitBroadphaseTest, PairsFollowMovesOfEitherKindAndLeaveWithTheirProxy) {
    btBroadphaseProxy* walker = Add(0, {0, 0, 0}, true);
    btBroadphaseProxy* zone = Add(1, {10, 0, 0}, false);
    EXPECT_EQ(Pairs(), PairSet{});
    // Quarter steps are exact in binary, so the 40 moves end at exactly x = 10. No pairs are
    // calculated on the way.
    for (float x = 0.25f; x <= 10.0f; x += 0.25f) Move(walker, {x, 0, 0}); // walks into the zone
    EXPECT_EQ(Pairs(), (PairSet{{0, 1}}));
    Move(zone, {20, 0, 0}); // the zone leaps away
    EXPECT_EQ(Pairs(), PairSet{});
    // The zone now spans x from 10 to 11 and the walker, still at 10, spans 9.5 to 10.5, so they
    // meet again.
    Move(zone, {10.5f, 0, 0});
    EXPECT_EQ(Pairs(), (PairSet{{0, 1}}));
    Remove(walker);
    EXPECT_EQ(Pairs(), PairSet{});
    btBroadphaseProxy* other = Add(2, {10, 0.5f, 0}, true);
    EXPECT_EQ(Pairs(), (PairSet{{1, 2}}));
    Remove(zone);
    EXPECT_EQ(Pairs(), PairSet{});
    Remove(other);
}

TEST_F(SplitBroadphaseTest, BoundsQueriesFindProxiesOfBothKinds) {
    Add(0, {0, 0, 0}, true);
    Add(1, {0, 3, 0}, false);
    Add(2, {9, 9, 9}, true);
    struct Found : btBroadphaseAabbCallback {
        std::set<int> tags;
        bool process(const btBroadphaseProxy* proxy) override {
            // The set here hides the fixture's array of the same name; Tag is static and still
            // measures from the array.
            tags.insert(Tag(proxy));
            return true;
        }
    } found;
    broadphase.aabbTest(btVector3(-1, -1, -1), btVector3(1, 4, 1), found);
    EXPECT_EQ(found.tags, (std::set<int>{0, 1}));
}

} // namespace
