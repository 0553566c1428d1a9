#pragma once
// Colliders: a circle or a box on an object, solid or a trigger. A collider belongs to the nearest
// Rigidbody2D on its object or above it; without one it simply follows its object's transform.
// Contacts go to every component of both objects after the physics step (see PhysicsSystem).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/shape_2d.hpp"

namespace eng {

class PhysicsSystem;
class Rigidbody2D;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o) : Component(o), offset(o.offset), isTrigger(o.isTrigger), continuous(o.continuous) {}
    // Authored fields only: the registration with the physics layer is its own.
    Collider& operator=(const Collider& o) {
        Component::operator=(o);
        offset = o.offset;
        isTrigger = o.isTrigger;
        continuous = o.continuous;
        return *this;
    }

    Vec2 offset{};           // in the object's local units: scaled and mirrored with it
    bool isTrigger = false;  // reports enter/exit and never pushes
    // Tested along its whole path since the previous step, so a fast small shot cannot pass a thin
    // target between two steps. A collider that was inactive last step starts its path afresh.
    bool continuous = false;
    // After a jump (a pooled shot put back at its start) the next step tests it where it is only,
    // not along the line it jumped.
    void breakPath();

    // The shape where the object stands now.
    virtual Shape2D worldShape() const = 0;
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    int slot_ = -1;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider> {
public:
    float radius = 0.5f;
    Shape2D worldShape() const override;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider> {
public:
    Vec2 size{1, 1};
    Shape2D worldShape() const override;
};

}  // namespace eng
