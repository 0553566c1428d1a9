/*
 * Replaces the global operator new and delete so that allocations raise a per-thread tally, which
 * a counter object reads as the difference since it was built. The throwing forms go through two
 * helpers that can also print the call stack, while the plain nothrow forms only count. Memory
 * comes from malloc or aligned_alloc, so each delete can hand its pointer to free.
 */
#include "support/allocation_counter.hpp"

#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define STARHOLLOW_CAN_TRACE_ALLOCATIONS 1
#endif

namespace {
thread_local size_t allocationsOnThisThread = 0;
thread_local int countersAlive = 0;

// Prints the stack of the first allocations made while a counter is alive, as many as the
// environment asks for.
void traceAllocation(std::size_t size) {
#ifdef STARHOLLOW_CAN_TRACE_ALLOCATIONS
    // Read once, on the first call; an unset or non-numeric variable gives 0, which turns tracing
    // off.
    static long budget = [] {
        const char* n = std::getenv("STARHOLLOW_TRACE_ALLOCATIONS");
        return n ? std::atol(n) : 0L;
    }();
    // Printing a stack can itself allocate, which would come back here and recurse without end, so
    // a thread already tracing is let straight through.
    thread_local bool tracing = false;
    if (countersAlive == 0 || budget <= 0 || tracing) return;
    tracing = true;
    --budget;
    std::fprintf(stderr, "--- allocation of %zu bytes while counted:\n", size);
    __sanitizer_print_stack_trace();
    tracing = false;
#else
    (void)size;
#endif
}

void* allocate(std::size_t size) {
    ++allocationsOnThisThread;
    traceAllocation(size);
    // malloc(0) may return null, which would look like running out of memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    ++allocationsOnThisThread;
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 20 bytes at
    // alignment 16 become (20 + 15) / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace testing_support {
// Counters may nest, as each keeps its own start. One must be read and destroyed on the thread
// that built it, because both tallies are per thread.
AllocationCounter::AllocationCounter() : start_(allocationsOnThisThread) { ++countersAlive; }
AllocationCounter::~AllocationCounter() { --countersAlive; }
size_t AllocationCounter::count() const { return allocationsOnThisThread - start_; }
}  // namespace testing_support

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationsOnThisThread;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationsOnThisThread;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
