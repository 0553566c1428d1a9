#pragma once
// The one seedable random source. Ranges include both ends, as authored numbers mean them.

#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Uniform float in [a, b], both ends reachable.
    float range(float a, float b);
    // Uniform whole number in [a, b], both ends included; a > b is swapped.
    int range(int a, int b);
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    uint32_t nextU32();

private:
    uint64_t seed_ = 0;
    uint64_t state_[2] = {};
};

}  // namespace eng
