/*
 * Answers circle questions by testing the active colliders one by one, from a list gathered anew
 * each frame; each is checked again, as it may have been disabled since the gathering.
 */
#include "engine/effects/collider_overlap_query.hpp"

#include "engine/physics/collider.hpp"

namespace eng {

void ColliderOverlapQuery::overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits) {
    if (gatheredFrame_ != world_.clock().frameCount()) {
        gatheredFrame_ = world_.clock().frameCount();
        world_.findComponents(colliders_);
    }
    Shape2D circle;
    circle.center = centre;
    circle.radius = radius;
    for (Collider* c : colliders_)
        if (c->isActiveAndEnabled() && overlap(c->worldShape(), circle)) hits.push_back(&c->gameObject());
}

}  // namespace eng
