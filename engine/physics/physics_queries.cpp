/*
 * Answers ray and circle queries by testing every occupied collider slot in turn, without Box2D's
 * own queries. Shapes come from the objects' current transforms, so a move made since the last
 * step already counts, and triggers are found too.
 */
#include "engine/physics/physics_slots.hpp"

#include <cmath>

namespace eng {

RaycastHit PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) const {
    RaycastHit best;
    Vec2 dir = direction.normalized();
    // Written as a negation so that a NaN distance is rejected as well.
    if (dir == Vec2{} || !(distance >= 0)) return best;
    // An infinite length times a zero direction component would be NaN.
    if (!std::isfinite(distance)) distance = 1e6f;
    const Vec2 ray = dir * distance;
    float bestFraction = 2;
    for (const auto& s : slots_) {
        if (!s.collider) continue;
        Object& o = s.collider->gameObject();
        if (!LayerMatrix::valid(o.layer) || !((layerMask >> o.layer) & 1u)) continue;
        float fraction;
        Vec2 normal;
        // On equal fractions the lower slot wins, since a later hit must be strictly nearer.
        if (!eng::raycast(s.collider->worldShape(), origin, ray, fraction, normal) || fraction >= bestFraction) continue;
        bestFraction = fraction;
        best.collider = s.collider;
        best.gameObject = &o;
        best.fraction = fraction;
        best.distance = fraction * distance;
        best.point = origin + ray * fraction;
        best.normal = normal;
    }
    return best;
}

void PhysicsSystem::overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits, uint32_t layerMask) const {
    Shape2D circle;
    circle.center = centre;
    circle.radius = radius;
    for (const auto& s : slots_) {
        if (!s.collider) continue;
        Object& o = s.collider->gameObject();
        if (LayerMatrix::valid(o.layer) && ((layerMask >> o.layer) & 1u) && overlap(s.collider->worldShape(), circle))
            hits.push_back(&o);
    }
}

}  // namespace eng
