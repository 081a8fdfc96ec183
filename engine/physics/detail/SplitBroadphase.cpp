/*
 * Finds which bounds meet by holding kinematic proxies in a tree of its own and passing the others
 * on to Bullet's btDbvtBroadphase. When a proxy is created or its leaf moves, it is searched
 * against the opposite side at once, and what it meets goes into the pair cache inside `_others`.
 * Pairs that have parted are dropped later, by `_others`' own pass under
 * calculateOverlappingPairs. Ray and box queries ask both sides through one callback.
 */
#include "engine/physics/detail/SplitBroadphase.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace Engine::PhysicsDetail {

namespace {

bool SameBounds(const btDbvtVolume& a, const btDbvtVolume& b) { return a.Mins() == b.Mins() && a.Maxs() == b.Maxs(); }

// A leaf holds its btDbvtProxy as a void pointer; reading it back as the base works because that
// base lies at the object's start.
btBroadphaseProxy* ProxyOf(const btDbvtNode* leaf) { return static_cast<btBroadphaseProxy*>(leaf->data); }

// Calls `visit(proxy)` for each leaf of `tree` whose bounds meet `bounds`.
template <class Visit>
void ForEachMeeting(const btDbvt& tree, const btDbvtVolume& bounds, Visit&& visit) {
    struct Collide : btDbvt::ICollide {
        Visit* visit = nullptr;
        void Process(const btDbvtNode* leaf) { (*visit)(ProxyOf(leaf)); }
    } collide;
    collide.visit = &visit;
    tree.collideTV(tree.m_root, bounds, collide);
}

} // namespace

SplitBroadphase::~SplitBroadphase() {
    // The world removes its objects first; whatever is left only needs its memory back.
    struct Free : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) { delete static_cast<btDbvtProxy*>(leaf->data); }
    } free;
    // enumLeaves reads the node it is given, so an empty tree must be skipped. Only the proxies
    // are freed here; the nodes go with `_kinematic`.
    if (_kinematic.m_root) btDbvt::enumLeaves(_kinematic.m_root, free);
}

void SplitBroadphase::PairWith(const btDbvt& tree, btDbvtProxy& proxy) {
    btOverlappingPairCache& pairs = *_others.getOverlappingPairCache();
    ForEachMeeting(tree, proxy.leaf->volume, [&](btBroadphaseProxy* other) {
        // The cache keeps one entry per pair, so searching again after a move adds nothing twice.
        pairs.addOverlappingPair(other, &proxy);
        ++_others.m_newpairs;
    });
    _others.m_needcleanup = true; // its pass over the pairs drops those whose bounds parted
}

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    // The group picks the tree here and again in setAabb and destroyProxy, so it must not change
    // while the proxy lives.
    if (!(collisionFilterGroup & kKinematicGroup)) {
        auto* proxy = static_cast<btDbvtProxy*>(_others.createProxy(aabbMin, aabbMax, shapeType, userPtr,
                                                                    collisionFilterGroup, collisionFilterMask, dispatcher));
        PairWith(_kinematic, *proxy);
        return proxy;
    }
    auto* proxy = new btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++_others.m_gid; // one numbering for both trees: the pair cache hashes by it
    proxy->leaf = _kinematic.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    for (const btDbvt& tree : _others.m_sets) PairWith(tree, *proxy);
    return proxy;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* absolute, btDispatcher* dispatcher) {
    // Bullet allocated the proxies of `_others` and has to free them; the kinematic ones come from
    // the plain new in createProxy.
    if (!Kinematic(*absolute)) return _others.destroyProxy(absolute, dispatcher);
    auto* proxy = static_cast<btDbvtProxy*>(absolute);
    _kinematic.remove(proxy->leaf);
    _others.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    delete proxy;
}

void SplitBroadphase::setAabb(btBroadphaseProxy* absolute, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absolute);
    if (!Kinematic(*proxy)) {
        // Copied by value, as the call may rewrite the leaf's bounds or give the proxy another
        // leaf. If the bounds come out equal, the proxy can meet no kinematic leaf it did not meet
        // before.
        const btDbvtVolume before = proxy->leaf->volume;
        _others.setAabb(proxy, aabbMin, aabbMax, dispatcher);
        if (!SameBounds(before, proxy->leaf->volume)) PairWith(_kinematic, *proxy);
        return;
    }
    // As Bullet's own tree does: a leaf keeps a margin around its bounds and moves only when they
    // leave it, or is placed exactly when they jump clear of it.
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool moved = true;
    // The update with a margin returns false while the new bounds still fit inside the leaf: the
    // pairs found for that leaf still hold, and the search is skipped. After a jump `moved` stays
    // true.
    if (Intersect(proxy->leaf->volume, bounds))
        moved = _kinematic.update(proxy->leaf, bounds, gDbvtMargin);
    else
        _kinematic.update(proxy->leaf, bounds);
    if (moved)
        for (const btDbvt& tree : _others.m_sets) PairWith(tree, *proxy);
}

void SplitBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void SplitBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
    _others.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    struct Collide : btDbvt::ICollide {
        btBroadphaseRayCallback* callback = nullptr;
        void Process(const btDbvtNode* leaf) { callback->process(ProxyOf(leaf)); }
    } collide;
    collide.callback = &rayCallback;
    btDbvt::rayTest(_kinematic.m_root, rayFrom, rayTo, collide);
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    _others.aabbTest(aabbMin, aabbMax, callback);
    ForEachMeeting(_kinematic, btDbvtVolume::FromMM(aabbMin, aabbMax),
                   [&](btBroadphaseProxy* proxy) { callback.process(proxy); });
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Integer arithmetic: 200 leaves with m_dupdates at 10 give 21 passes, and at 0 there is still
    // one.
    _kinematic.optimizeIncremental(1 + (_kinematic.m_leaves * _others.m_dupdates) / 100);
    _others.calculateOverlappingPairs(dispatcher);
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    _others.getBroadphaseAabb(aabbMin, aabbMax);
    if (!_kinematic.m_root) return;
    aabbMin.setMin(_kinematic.m_root->volume.Mins());
    aabbMax.setMax(_kinematic.m_root->volume.Maxs());
}

void SplitBroadphase::resetPool(btDispatcher* dispatcher) {
    // `_others` restarts its numbering when its own trees are empty. With kinematic proxies still
    // alive, new proxies would repeat their ids, which the pair cache hashes by.
    if (_kinematic.empty()) _others.resetPool(dispatcher);
}

} // namespace Engine::PhysicsDetail
