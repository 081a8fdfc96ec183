#pragma once
// The broadphase of WorldImpl; included only by the physics module's sources.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace Engine::PhysicsDetail {

/// Bullet's tree broadphase, with kinematic bodies kept apart in a tree of their own that is only
/// ever searched against the other objects, never against itself: two kinematic bodies never touch
/// (see PairFilter), so the lane's enemies are not tested against one another however closely they
/// walk. A proxy whose filter group holds `kKinematicGroup` goes there; the pairs of both trees
/// share one pair cache.
class SplitBroadphase final : public btBroadphaseInterface {
public:
    static constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;

    SplitBroadphase() = default;
    ~SplitBroadphase() override;
    SplitBroadphase(const SplitBroadphase&) = delete;
    SplitBroadphase& operator=(const SplitBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return _others.getOverlappingPairCache(); }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return _others.getOverlappingPairCache(); }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;
    void printStats() override { _others.printStats(); }

private:
    static bool Kinematic(const btBroadphaseProxy& proxy) { return proxy.m_collisionFilterGroup & kKinematicGroup; }
    /// Pairs `proxy` with every leaf of `tree` whose bounds meet its own.
    void PairWith(const btDbvt& tree, btDbvtProxy& proxy);

    btDbvtBroadphase _others; // every proxy but the kinematic ones, and the pair cache
    btDbvt _kinematic;
};

} // namespace Engine::PhysicsDetail
