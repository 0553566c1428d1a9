/*
 * Gives each collider its shape in world space and ties its registration with the physics system
 * to being enabled. Leaving and path breaks go through system_ and do nothing while it is null.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/pose_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <cmath>

namespace eng {

namespace {

Vec2 centerOf(const Object& o, Vec2 offset) {
    if (offset == Vec2{}) {
        Vec3 p = o.position();
        return {p.x, p.y};
    }
    // The full transform is needed here so that the offset turns, scales and mirrors with the
    // object.
    Vec3 p = o.transformPoint({offset.x, offset.y, 0});
    return {p.x, p.y};
}

}  // namespace

// A disabled body does not end the search; the walk goes on to the next parent.
Rigidbody2D* Collider::attachedRigidbody() const {
    for (const Object* o = &gameObject(); o; o = o->parent())
        if (Rigidbody2D* rb = o->get<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::breakPath() {
    if (system_) system_->breakPath(*this);
}

void Collider::onEnable() {
    if (PhysicsSystem* system = physicsSystemOf(*this)) system->add(*this);
}

void Collider::onDisable() {
    if (system_) system_->remove(*this);
}

Shape2D CircleCollider2D::worldShape() const {
    const Object& o = gameObject();
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = centerOf(o, offset);
    Vec3 scale = o.lossyScale();
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
    // gives 1.5.
    s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

Shape2D BoxCollider2D::worldShape() const {
    const Object& o = gameObject();
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.center = centerOf(o, offset);
    s.axis = poseOf(o).axis;
    Vec3 scale = o.lossyScale();
    s.half = {0.5f * size.x * std::fabs(scale.x), 0.5f * size.y * std::fabs(scale.y)};
    return s;
}

}  // namespace eng
