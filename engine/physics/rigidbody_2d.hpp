#pragma once
// A simulated body. Its object and the body stay in step both ways: the body's motion moves the
// object after each physics step, and moving the object by its transform moves the body before the
// next one (keeping its velocity). Authored fields may be changed at any time; they reach the body
// before the next step. Angles at this API are degrees; Box2D's radians stay inside.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace eng {

class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o)
        : Cloneable(o), bodyType(o.bodyType), mass(o.mass), linearDrag(o.linearDrag), angularDrag(o.angularDrag),
          gravityScale(o.gravityScale), fixedRotation(o.fixedRotation), bullet(o.bullet) {}
    // Authored fields only: the body is the physics layer's, made and freed with activation.
    Rigidbody2D& operator=(const Rigidbody2D& o) {
        Cloneable::operator=(o);
        bodyType = o.bodyType;
        mass = o.mass;
        linearDrag = o.linearDrag;
        angularDrag = o.angularDrag;
        gravityScale = o.gravityScale;
        fixedRotation = o.fixedRotation;
        bullet = o.bullet;
        pendingVelocity_ = pendingForce_ = pendingImpulse_ = {};
        pendingAngularVelocity_ = 0;
        return *this;
    }

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool fixedRotation = false;
    bool bullet = false;  // continuous against solid bodies, and its triggers are swept

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);
    // Forces add up until the next step, which applies and clears them.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    Vec2 position() const;
    bool isAwake() const;

    void onEnable() override;
    void onDisable() override;

    b2Body* body() const { return body_; }

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    int index_ = -1;
    // Motion asked for while the body does not exist yet; given to it when it is made.
    Vec2 pendingVelocity_{};
    float pendingAngularVelocity_ = 0;
    Vec2 pendingForce_{};
    Vec2 pendingImpulse_{};
};

}  // namespace eng
