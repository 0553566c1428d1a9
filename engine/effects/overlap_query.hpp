#pragma once
// "Which colliders overlap this circle?", asked by particles that report touching things (a poison
// cloud). A world offers its answerer as a system: ColliderOverlapQuery (from the world's colliders),
// or any other OverlapQuery through a hook:
//
//   world.emplaceSystem<eng::ColliderOverlapQuery>(world);
//   world.emplaceSystem<eng::OverlapQueryHook>(&myQuery);   // takes precedence
//
// A world with neither has particle collisions off (one log line per particle system says so).

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

#include <vector>

namespace eng {

class Object;

class OverlapQuery {
public:
    virtual ~OverlapQuery() = default;
    // Appends to `hits` the object of every enabled collider overlapping the circle (world units);
    // `hits` is a buffer the caller reuses, so answering must not allocate once it has grown.
    virtual void overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits) = 0;
};

class OverlapQueryHook : public System {
public:
    explicit OverlapQueryHook(OverlapQuery* q = nullptr) : query(q) {}
    OverlapQuery* query;
};

}  // namespace eng
