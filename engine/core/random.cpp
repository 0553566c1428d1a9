#include "engine/core/random.hpp"

#include <utility>

namespace eng {

// splitmix64 spreads any seed (including 0) into a good xoroshiro state.
static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    state_[0] = splitmix(x);
    state_[1] = splitmix(x);
}

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint32_t Random::nextU32() {
    // xoroshiro128+; the high bits are the good ones.
    uint64_t s0 = state_[0], s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return static_cast<uint32_t>(result >> 32);
}

float Random::range(float a, float b) {
    // Dividing by 2^32 - 1 makes both 0 and 1 reachable.
    double u = static_cast<double>(nextU32()) / 4294967295.0;
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

int Random::range(int a, int b) {
    if (a > b) std::swap(a, b);
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Lemire's multiply-shift with rejection: unbiased and the same on every platform.
    uint64_t m = static_cast<uint64_t>(nextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        uint32_t threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(nextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

}  // namespace eng
