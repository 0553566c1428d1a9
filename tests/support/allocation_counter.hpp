#pragma once
// Counts heap allocations made through operator new on this thread between construction and count(),
// for tests that a steady-state frame allocates nothing.
//
//   testing_support::AllocationCounter allocations;
//   world.frame(0.02);
//   EXPECT_EQ(allocations.count(), 0u);
//
// To find where they come from, run the test with STARHOLLOW_TRACE_ALLOCATIONS=N in a sanitizer build:
// the first N allocations made while a counter is alive print their call stacks.

#include <cstddef>

namespace testing_support {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    size_t count() const;

private:
    size_t start_;
};

}  // namespace testing_support
