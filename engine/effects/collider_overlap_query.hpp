#pragma once
// Answers particles' overlap questions from the world's colliders (circles and boxes, triggers
// included). A world whose particles should touch things adds it next to its physics:
//
//   world.emplaceSystem<eng::PhysicsSystem>();
//   world.emplaceSystem<eng::ColliderOverlapQuery>(world);
//
// The colliders are gathered once per frame, at the first question of the frame, into a list with room
// made at the start for every collider of a busy scene: a poison cloud's first touch mid-fight
// allocates nothing.

#include "engine/effects/overlap_query.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Collider;

class ColliderOverlapQuery : public System, public OverlapQuery {
public:
    // A busy boss fight holds about 150 colliders, pooled copies included.
    static constexpr size_t kReadyColliders = 1024;

    explicit ColliderOverlapQuery(World& world, size_t readyColliders = kReadyColliders) : world_(world) {
        colliders_.reserve(readyColliders);
    }
    void overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits) override;

private:
    World& world_;
    std::vector<Collider*> colliders_;
    uint64_t gatheredFrame_ = UINT64_MAX;
};

}  // namespace eng
