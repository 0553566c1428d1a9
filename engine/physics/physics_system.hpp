#pragma once
// 2D physics: Box2D for dynamic bodies and their solid contacts, our overlap pass for triggers and for
// objects that move by their transform (see overlap_pass.hpp), 32 layers with a collision matrix,
// and ray casts.
//
// Each fixed step, after every component's fixedUpdate:
//   1. authored body settings and transform moves reach Box2D (a moved object teleports its body);
//   2. the overlap pass runs at the positions the bodies have before this step's integration;
//   3. Box2D steps; its contact callbacks only record what began (it forbids world changes inside);
//   4. simulated bodies move their objects;
//   5. the step's contacts go to every component of both objects (and of a collider's body's object
//      when the collider sits on a child of it): trigger exits, trigger enters, then collision enters,
//      each in a fixed order. Callbacks may destroy or deactivate anything.
// A collider that is deactivated, disabled or destroyed ends its trigger pairs at once: the other
// object's components get onTriggerExit while the collider still exists.
// Contact hooks reach every component of an object that is active, enabled or not.

#include "engine/core/world.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/overlap_pass.hpp"

#include <memory>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace eng {

class Collider;
class Rigidbody2D;

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // --- layers ---
    // Switching a pair off ends its current contacts (with exits after the next step);
    // switching it on reports the overlaps that are still there as new enters.
    void setLayerCollision(int a, int b, bool collide);
    void ignoreLayerCollision(int a, int b, bool ignore = true) { setLayerCollision(a, b, !ignore); }
    bool layersCollide(int a, int b) const { return layers_.collide(a, b); }

    // The nearest collider (triggers included) on one of the mask's layers along the ray. A ray that
    // starts inside a collider hits it at its origin.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = kAllLayers) const;
    // Appends the object of every collider (triggers included) on the mask's layers that overlaps the
    // circle, once per collider, in a fixed order; `hits` is the caller's reused buffer.
    void overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits, uint32_t layerMask = kAllLayers) const;

    void fixedStep(World& world) override;
    uint64_t stepCount() const { return steps_; }
    b2World& box2d() { return *world_; }

    // --- used by the components ---
    void add(Collider& c);
    void remove(Collider& c);
    void add(Rigidbody2D& rb);
    void remove(Rigidbody2D& rb);
    void breakPath(Collider& c);

private:
    class Listener;
    struct ColliderSlot;
    struct BodySlot;
    struct Event {
        enum class Kind { None, TriggerExit, TriggerEnter, CollisionEnter };
        Kind kind = Kind::None;
        uint32_t a = 0, b = 0;
        uint32_t generationA = 0, generationB = 0;
        Vec2 point, normal, relativeVelocity;  // collisions: normal from a to b, velocity of b minus a
    };

    void applyBodySettings(BodySlot& b);
    void applyMass(Rigidbody2D& rb);
    void attach(uint32_t slot);
    void syncTransformsToBodies();
    void updateProxies();
    void syncBodiesToTransforms();
    void syncFixture(uint32_t slot);
    void destroyFixture(ColliderSlot& s);
    void queueChanges();
    void dispatch();
    void deliver(const Event& e);
    template <class F>
    void notify(uint32_t slot, F&& call);
    void endPendingExits(uint32_t slot);
    bool enterPending(uint32_t a, uint32_t b) const;
    Collider* live(uint32_t slot, uint32_t generation) const;
    void recordBegin(b2Contact& contact);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    LayerMatrix layers_;
    std::vector<ColliderSlot> slots_;
    std::vector<OverlapProxy> proxies_;  // by slot
    std::vector<uint32_t> freeSlots_;
    std::vector<BodySlot> bodies_;
    std::vector<uint32_t> freeBodies_;
    OverlapPass pass_;
    std::vector<OverlapPass::Change> changes_;
    std::vector<Event> events_;
    size_t dispatching_ = SIZE_MAX;  // index of the event being delivered, while dispatching
    uint64_t steps_ = 0;
};

// The physics of a component's world; nullptr (with one log line per run) if it has none.
PhysicsSystem* physicsSystemOf(const Component& c);

}  // namespace eng
