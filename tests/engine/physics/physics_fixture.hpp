#pragma once
// A world with physics stepped at the fixed step, and a component that writes down every contact
// hook its object receives ("enter Shot", "exit Shot", "collide Ground").

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

struct ContactLog : eng::Component {
    std::vector<std::string> seen;
    std::function<void(eng::Collider&)> onEnter;
    void onTriggerEnter(eng::Collider& other) override {
        seen.push_back("enter " + other.gameObject().name);
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(eng::Collider& other) override { seen.push_back("exit " + other.gameObject().name); }
    void onCollisionEnter(const eng::Collision& c) override { seen.push_back("collide " + c.gameObject->name); }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(seen);
        return out;
    }
};

class PhysicsWorld {
public:
    PhysicsWorld() : physics(world.emplaceSystem<eng::PhysicsSystem>()) {}

    // One frame of exactly one fixed step.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.frame(eng::Clock::kFixedDeltaTime);
    }

    eng::Object& circle(std::string name, eng::Vec2 at, float radius, bool trigger = true, int layer = 0) {
        auto& c = place<eng::CircleCollider2D>(std::move(name), at, trigger, layer);
        c.radius = radius;
        return c.gameObject();
    }
    eng::Object& box(std::string name, eng::Vec2 at, eng::Vec2 size, bool trigger = true, int layer = 0) {
        auto& c = place<eng::BoxCollider2D>(std::move(name), at, trigger, layer);
        c.size = size;
        return c.gameObject();
    }

    // A new object at `at` carrying one collider; its shape is read at every step.
    template <class C>
    C& place(std::string name, eng::Vec2 at, bool trigger, int layer) {
        eng::Object& o = world.create(std::move(name));
        o.layer = layer;
        o.setPosition({at.x, at.y, 0});
        auto& c = o.add<C>();
        c.isTrigger = trigger;
        return c;
    }

    eng::World world;
    eng::PhysicsSystem& physics;
};

}  // namespace physics_test
