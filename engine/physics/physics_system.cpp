#include "engine/physics/physics_slots.hpp"

#include "engine/core/log.hpp"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A free place in a list of slots, or a new one at its end.
template <class T>
uint32_t takeIndex(std::vector<T>& list, std::vector<uint32_t>& freeList) {
    if (freeList.empty()) {
        list.emplace_back();
        // Every index may come back free at once; the room for that is made now, with the list's,
        // so handing indices back never allocates.
        freeList.reserve(list.capacity());
        return uint32_t(list.size() - 1);
    }
    uint32_t i = freeList.back();
    freeList.pop_back();
    return i;
}

}  // namespace

PhysicsSystem* physicsSystemOf(const Component& c) {
    PhysicsSystem* system = c.world().system<PhysicsSystem>();
    if (!system) {
        static bool told = false;
        if (!told) log::warn("a collider or rigidbody is used in a world without physics; it does nothing");
        told = true;
    }
    return system;
}

// Box2D calls these inside its step, where the world must not change: they only take notes.
class PhysicsSystem::Listener : public b2ContactListener, public b2ContactFilter {
public:
    explicit Listener(PhysicsSystem& system) : system_(system) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto& slots = system_.slots_;
        Collider* ca = slots[a->GetUserData().pointer].collider;
        Collider* cb = slots[b->GetUserData().pointer].collider;
        return ca && cb && system_.layers_.collide(ca->gameObject().layer, cb->gameObject().layer);
    }
    void BeginContact(b2Contact* contact) override { system_.recordBegin(*contact); }
    // Also called from DestroyBody outside the step; collisions have no exit hook, so nothing to do.
    void EndContact(b2Contact*) override {}

private:
    PhysicsSystem& system_;
};

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    // A busy stage's contacts of one step fit without growing the lists while it plays.
    changes_.reserve(OverlapPass::kExpectedPairs);
    events_.reserve(OverlapPass::kExpectedPairs);
}

PhysicsSystem::~PhysicsSystem() {
    for (auto& s : slots_)
        if (s.collider) {
            s.collider->system_ = nullptr;
            s.collider->slot_ = -1;
        }
    for (auto& b : bodies_)
        if (b.rb) {
            b.rb->system_ = nullptr;
            b.rb->body_ = nullptr;
            b.rb->index_ = -1;
        }
}

Vec2 PhysicsSystem::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsSystem::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

// --- layers ---

void PhysicsSystem::setLayerCollision(int a, int b, bool collide) {
    if (!LayerMatrix::valid(a) || !LayerMatrix::valid(b)) {
        log::warn("no physics layer " + std::to_string(LayerMatrix::valid(a) ? b : a));
        return;
    }
    if (layers_.collide(a, b) == collide) return;
    layers_.set(a, b, collide);
    // Solid contacts are Box2D's: refiltering ends them next step, or finds them again.
    // Trigger pairs follow the matrix on the next overlap pass by themselves.
    for (auto& s : slots_) {
        if (!s.fixture) continue;
        int layer = s.collider->gameObject().layer;
        if (layer == a || layer == b) s.fixture->Refilter();
    }
}

// --- registration ---

void PhysicsSystem::add(Collider& c) {
    const uint32_t slot = takeIndex(slots_, freeSlots_);
    if (proxies_.size() < slots_.size()) proxies_.resize(slots_.size());
    ColliderSlot& s = slots_[slot];
    uint32_t generation = s.generation;
    s = ColliderSlot{};
    s.collider = &c;
    s.generation = generation;
    c.system_ = this;
    c.slot_ = int(slot);
    attach(slot);
    pass_.add(slot);
}

void PhysicsSystem::remove(Collider& c) {
    if (c.system_ != this || c.slot_ < 0) return;
    const uint32_t slot = uint32_t(c.slot_);

    // Its trigger pairs end now, while it still exists for the other side to look at.
    const size_t first = changes_.size();
    pass_.remove(slot, changes_);
    const size_t last = changes_.size();
    for (size_t i = first; i < last; ++i) {
        OverlapPass::Change ch = changes_[i];
        // A pair whose enter is still waiting to be delivered never began for its components.
        if (!ch.trigger || enterPending(ch.a, ch.b)) continue;
        uint32_t other = ch.a == slot ? ch.b : ch.a;
        notify(other, [&](Component& k) { k.onTriggerExit(c); });
    }
    changes_.resize(first);
    endPendingExits(slot);

    ColliderSlot& s = slots_[slot];
    destroyFixture(s);
    if (s.ownBody) world_->DestroyBody(s.ownBody);
    s.ownBody = nullptr;
    s.collider = nullptr;
    s.rigidbody = nullptr;
    ++s.generation;
    freeSlots_.push_back(slot);
    c.system_ = nullptr;
    c.slot_ = -1;
}

void PhysicsSystem::breakPath(Collider& c) {
    if (c.system_ == this && c.slot_ >= 0) slots_[c.slot_].hasPrevious = false;
}

void PhysicsSystem::add(Rigidbody2D& rb) {
    const uint32_t index = takeIndex(bodies_, freeBodies_);
    BodySlot& b = bodies_[index];
    b = BodySlot{};
    b.rb = &rb;
    b.type = rb.bodyType;
    b.mass = rb.mass;
    b.linearDrag = rb.linearDrag;
    b.angularDrag = rb.angularDrag;
    b.gravityScale = rb.gravityScale;
    b.fixedRotation = rb.fixedRotation;
    b.bullet = rb.bullet;
    b.seen = poseOf(rb.gameObject());

    b2BodyDef def;
    def.type = toB2(rb.bodyType);
    def.position = toB2(b.seen.position);
    def.angle = b.seen.angle();
    def.linearVelocity = toB2(rb.pendingVelocity_);
    def.angularVelocity = rb.pendingAngularVelocity_ * kDeg2Rad;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.fixedRotation;
    def.bullet = rb.bullet;
    def.userData.pointer = index;
    rb.body_ = world_->CreateBody(&def);
    rb.system_ = this;
    rb.index_ = int(index);
    b.bodyPosition = rb.body_->GetPosition();
    b.bodyAngle = rb.body_->GetAngle();
    applyMass(rb);
    if (rb.pendingForce_ != Vec2{}) rb.body_->ApplyForceToCenter(toB2(rb.pendingForce_), true);
    if (rb.pendingImpulse_ != Vec2{}) rb.body_->ApplyLinearImpulseToCenter(toB2(rb.pendingImpulse_), true);
    rb.pendingVelocity_ = {};
    rb.pendingAngularVelocity_ = 0;
    rb.pendingForce_ = {};
    rb.pendingImpulse_ = {};

    // Colliders on the object and below it belong to the body from now on.
    const Object& owner = rb.gameObject();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Collider* c = slots_[i].collider;
        if (c && (&c->gameObject() == &owner || c->gameObject().isChildOf(owner))) attach(i);
    }
}

void PhysicsSystem::remove(Rigidbody2D& rb) {
    if (rb.system_ != this || rb.index_ < 0) return;
    // Its fixtures go with the body; its colliders find another body (or none) next.
    for (auto& s : slots_)
        if (s.rigidbody == &rb) {
            s.fixture = nullptr;
            s.fixtureBody = nullptr;
        }
    world_->DestroyBody(rb.body_);
    bodies_[rb.index_] = BodySlot{};
    freeBodies_.push_back(uint32_t(rb.index_));
    rb.body_ = nullptr;
    rb.system_ = nullptr;
    rb.index_ = -1;
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].rigidbody == &rb) {
            slots_[i].rigidbody = nullptr;
            attach(i);
        }
}

void PhysicsSystem::attach(uint32_t slot) {
    ColliderSlot& s = slots_[slot];
    Rigidbody2D* rb = s.collider->attachedRigidbody();
    if (rb && rb->system_ != this) rb = nullptr;
    if (rb == s.rigidbody) return;
    destroyFixture(s);
    if (rb && s.ownBody) {
        world_->DestroyBody(s.ownBody);
        s.ownBody = nullptr;
    }
    s.rigidbody = rb;
}

// --- the step ---

void PhysicsSystem::fixedStep(World& world) {
    ++steps_;
    syncTransformsToBodies();
    updateProxies();
    changes_.clear();
    pass_.run(proxies_, changes_);
    queueChanges();
    world_->Step(world.clock().fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    syncBodiesToTransforms();
    dispatch();
}
Collider* PhysicsSystem::live(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].collider;
}

}  // namespace eng
