/*
 * Motion calls go to the Box2D body while there is one. Until then, velocities, forces and
 * impulses wait in the pending fields, and position comes from the object's transform. Enabling
 * and disabling add the component to the physics system and take it out again.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"

#include <box2d/box2d.h>

namespace eng {

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (body_)
        body_->SetLinearVelocity({v.x, v.y});
    else
        pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    // The pending value is already in degrees, so only the body's value is converted.
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    // Forces and impulses are summed apart, since a force acts over a step and an impulse changes
    // velocity at once.
    if (!body_) {
        (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    if (mode == ForceMode::Force)
        body_->ApplyForceToCenter({force.x, force.y}, true);
    else
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) {
        Vec3 p = gameObject().position();
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::onEnable() {
    if (PhysicsSystem* system = physicsSystemOf(*this)) system->add(*this);
}

void Rigidbody2D::onDisable() {
    if (system_) system_->remove(*this);
}

}  // namespace eng
