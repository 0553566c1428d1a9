#pragma once
// "Which colliders overlap this circle?", asked by particles that report touching things (a poison
// cloud). The physics layer answers it; a world offers its answerer through an OverlapQueryHook:
//
//   world.emplaceSystem<eng::OverlapQueryHook>(&physics);   // physics implements OverlapQuery
//
// Until a world has a hook, particle collisions are off (one log line says so).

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
