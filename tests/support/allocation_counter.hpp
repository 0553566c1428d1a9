#pragma once
// Counts heap allocations made through operator new on this thread between construction and count(),
// for tests that a steady-state frame allocates nothing.
//
//   testing_support::AllocationCounter allocations;
//   world.frame(0.02);
//   EXPECT_EQ(allocations.count(), 0u);

#include <cstddef>

namespace testing_support {

class AllocationCounter {
public:
    AllocationCounter();
    size_t count() const;

private:
    size_t start_;
};

}  // namespace testing_support
