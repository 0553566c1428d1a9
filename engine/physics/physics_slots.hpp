#pragma once
// What the physics system's source files share: its slots, unit conversions and the way contacts
// reach components. Not for use outside engine/physics.

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/pose_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/box2d.h>

namespace eng {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

inline b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// --- slots ---

struct PhysicsSystem::ColliderSlot {
    Collider* collider = nullptr;
    uint32_t generation = 0;
    Rigidbody2D* rigidbody = nullptr;
    bool hasPrevious = false;
    // Solid colliders only: the fixture and what it was made from, in its body's frame.
    b2Body* ownBody = nullptr;  // no rigidbody: a static body that follows the object
    Pose2D ownBodyPose;
    b2Fixture* fixture = nullptr;
    b2Body* fixtureBody = nullptr;
    Shape2D fixtureShape;
    int fixtureLayer = -1;
};

struct PhysicsSystem::BodySlot {
    Rigidbody2D* rb = nullptr;
    // What the body was last given, so authored fields changed at run time reach it.
    BodyType type = BodyType::Dynamic;
    float mass = 1, linearDrag = 0, angularDrag = 0, gravityScale = 1;
    bool fixedRotation = false, bullet = false;
    Pose2D seen;          // the object's pose when the body and object last agreed
    b2Vec2 bodyPosition;  // the body's place then
    float bodyAngle = 0;
};

// Hooks of every component of an object that is still active.
template <class F>
void eachComponentOf(Object& o, F&& call) {
    const auto& components = o.components();
    for (size_t i = 0; i < components.size() && o.activeInHierarchy(); ++i) call(*components[i]);
}

template <class F>
void PhysicsSystem::notify(uint32_t slot, F&& call) {
    // The collider's object hears it, and so does its body's object when the collider is on a child.
    Collider* c = slots_[slot].collider;
    if (!c) return;
    Object& own = c->gameObject();
    Rigidbody2D* rb = slots_[slot].rigidbody;
    Object* bodyObject = rb ? &rb->gameObject() : nullptr;
    eachComponentOf(own, call);
    if (bodyObject && bodyObject != &own) eachComponentOf(*bodyObject, call);
}

}  // namespace eng
