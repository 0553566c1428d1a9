#include "engine/core/frame_pool.hpp"

#include <algorithm>
#include <array>
#include <new>

namespace eng::frame_pool {

namespace {

// Sizes are rounded up to 64 bytes; frames above the largest class go straight to the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB

struct FreeBlock {
    FreeBlock* next;
};

// All game code runs on the main thread; a thread-local list keeps any other thread safe anyway.
thread_local std::array<FreeBlock*, kClasses> freeLists{};

std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* allocate(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c == 0 || c > kClasses) return ::operator new(size);
    if (FreeBlock* b = freeLists[c - 1]) {
        freeLists[c - 1] = b->next;
        return b;
    }
    return ::operator new(c * kGranule);
}

void keepReady(std::size_t count, std::size_t bytes) {
    const std::size_t last = std::min(classOf(bytes), kClasses);
    for (std::size_t c = 1; c <= last; ++c) {
        std::size_t ready = 0;
        for (FreeBlock* b = freeLists[c - 1]; b && ready < count; b = b->next) ++ready;
        for (; ready < count; ++ready) {
            auto* b = static_cast<FreeBlock*>(::operator new(c * kGranule));
            b->next = freeLists[c - 1];
            freeLists[c - 1] = b;
        }
    }
}

void release(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t c = classOf(size);
    if (c == 0 || c > kClasses) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = freeLists[c - 1];
    freeLists[c - 1] = b;
}

}  // namespace eng::frame_pool
