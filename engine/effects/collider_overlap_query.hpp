#pragma once
// Answers particles' overlap questions from the world's colliders (circles and boxes, triggers
// included). A world whose particles should touch things adds it next to its physics:
//
//   world.emplaceSystem<eng::PhysicsSystem>();
//   world.emplaceSystem<eng::ColliderOverlapQuery>(world);
//
// The colliders are gathered once per frame, at the first question of the frame.

#include "engine/effects/overlap_query.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Collider;

class ColliderOverlapQuery : public System, public OverlapQuery {
public:
    explicit ColliderOverlapQuery(World& world) : world_(world) {}
    void overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits) override;

private:
    World& world_;
    std::vector<Collider*> colliders_;
    uint64_t gatheredFrame_ = UINT64_MAX;
};

}  // namespace eng
