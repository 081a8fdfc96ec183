#pragma once
#include <cstddef>
#include <memory>
#include <memory_resource>

namespace Engine::Tweening {

/// Where one manager's tweens and their sequences' lists live: a block freed by a dead tween goes
/// to the next tween of its size, so a steady stream of short tweens (every hit's flash) stops
/// allocating once the stream has peaked.
using TweenMemory = std::shared_ptr<std::pmr::memory_resource>;

inline TweenMemory MakeTweenMemory() { return std::make_shared<std::pmr::unsynchronized_pool_resource>(); }

/// Hands out blocks of a TweenMemory. Each tween's control block keeps a copy, so the memory lives
/// as long as any handle's weak pointer, even past its manager.
template <class T>
class TweenAllocator {
public:
    using value_type = T;

    explicit TweenAllocator(TweenMemory memory) : _memory(std::move(memory)) {}
    template <class U>
    TweenAllocator(const TweenAllocator<U>& other) : _memory(other.Memory()) {}

    T* allocate(std::size_t count) { return static_cast<T*>(_memory->allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* block, std::size_t count) { _memory->deallocate(block, count * sizeof(T), alignof(T)); }

    const TweenMemory& Memory() const { return _memory; }
    template <class U>
    bool operator==(const TweenAllocator<U>& other) const { return _memory == other.Memory(); }

private:
    TweenMemory _memory;
};

} // namespace Engine::Tweening
