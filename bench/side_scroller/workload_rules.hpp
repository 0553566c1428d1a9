#pragma once
// The workload's authored rules: its random sequence, spawn rows, bob and force schedule. Every shot and
// enemy coordinate is a whole number of milli-units, so that no pair can sit exactly at touching distance.

#include <cmath>
#include <cstdint>

namespace workload {

inline constexpr int kShots = 300;
inline constexpr int kEnemies = 40;
inline constexpr int kSprites = 500;
inline constexpr int kTotalSteps = 3050;
inline constexpr int kWarmupFrames = 60;
inline constexpr int kTimedFrames = 3600;

inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kShotLayer = 10;

inline constexpr float kGravity = 9.8f;
inline constexpr float kPlayerGravityScale = 2.0f;
inline constexpr float kPlayerForce = 39.2f;
inline constexpr float kPlayerX = -8.0f;
inline constexpr float kPlayerStartVelocity = -4.9f;
inline constexpr float kPlayerRadius = 0.5f;
inline constexpr float kShotRadius = 0.2f;
inline constexpr float kEnemySize = 1.0f;
inline constexpr double kStep = 0.02;

// The Numerical Recipes LCG.
class Lcg {
public:
    uint32_t next() {
        state_ = 1664525u * state_ + 1013904223u;
        ++draws_;
        return state_;
    }
    uint64_t draws() const { return draws_; }

private:
    uint32_t state_ = 12345;
    uint64_t draws_ = 0;
};

inline int64_t shotYDraw(Lcg& rng) { return -8798 + 4 * int64_t((uint64_t(rng.next()) * 4400) >> 32); }
inline int64_t enemyBaseDraw(Lcg& rng) { return -7499 + 4 * int64_t((uint64_t(rng.next()) * 3750) >> 32); }
inline int64_t bobMu(double t) { return 4 * int64_t(std::floor(250.0 * std::sin(2.0 * t) + 0.5)); }
inline float units(int64_t mu) { return float(double(mu) / 1000.0); }
// Steps 1-25, 51-75, ... push the player up.
inline bool forceOn(uint64_t step) { return ((step - 1) / 25) % 2 == 0; }

struct Counters {
    uint64_t playerHits = 0;
    uint64_t shotEnemyHits = 0;
};

}  // namespace workload
