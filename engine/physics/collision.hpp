#pragma once
// What a solid contact and a ray cast report.

#include "engine/core/math.hpp"

namespace eng {

class Collider;
class Object;
class Rigidbody2D;

struct Collision {
    Collider* collider = nullptr;       // the other object's collider
    Collider* otherCollider = nullptr;  // the receiving object's own collider
    Object* gameObject = nullptr;       // the other object
    Rigidbody2D* rigidbody = nullptr;   // the other collider's body, if it has one
    Vec2 point;                         // where they touch, in the world
    Vec2 normal;                        // from the receiver towards the other
    Vec2 relativeVelocity;              // the other's velocity minus the receiver's
};

struct RaycastHit {
    Collider* collider = nullptr;
    Object* gameObject = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
