#include "engine/physics/physics_system.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/pose_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr float kShapeTolerance = 1e-4f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < kShapeTolerance && std::fabs(a.y - b.y) < kShapeTolerance; }

bool sameShape(const Shape2D& a, const Shape2D& b) {
    return a.kind == b.kind && near(a.center, b.center) && near(a.axis, b.axis) &&
           std::fabs(a.radius - b.radius) < kShapeTolerance && near(a.half, b.half);
}

// A free place in a list of slots, or a new one at its end.
template <class T>
uint32_t takeIndex(std::vector<T>& list, std::vector<uint32_t>& freeList) {
    if (freeList.empty()) {
        list.emplace_back();
        return uint32_t(list.size() - 1);
    }
    uint32_t i = freeList.back();
    freeList.pop_back();
    return i;
}

// Hooks of every component of an object that is still active.
template <class F>
void eachComponentOf(Object& o, F&& call) {
    const auto& components = o.components();
    for (size_t i = 0; i < components.size() && o.activeInHierarchy(); ++i) call(*components[i]);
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

// --- bodies ---

void PhysicsSystem::applyMass(Rigidbody2D& rb) {
    if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    const float mass = rb.mass > 0 ? rb.mass : 1.0f;
    if (rb.body_->GetFixtureList() && md.mass > 0) {
        md.I *= mass / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    rb.body_->SetMassData(&md);
}

void PhysicsSystem::applyBodySettings(BodySlot& b) {
    Rigidbody2D& rb = *b.rb;
    b2Body& body = *rb.body_;
    bool massChanged = false;
    if (rb.bodyType != b.type) {
        body.SetType(toB2(rb.bodyType));
        b.type = rb.bodyType;
        massChanged = true;
    }
    if (rb.gravityScale != b.gravityScale) {
        // A sleeping body would not notice its gravity change.
        body.SetGravityScale(rb.gravityScale);
        body.SetAwake(true);
        b.gravityScale = rb.gravityScale;
    }
    if (rb.linearDrag != b.linearDrag) body.SetLinearDamping(b.linearDrag = rb.linearDrag);
    if (rb.angularDrag != b.angularDrag) body.SetAngularDamping(b.angularDrag = rb.angularDrag);
    if (rb.fixedRotation != b.fixedRotation) {
        body.SetFixedRotation(b.fixedRotation = rb.fixedRotation);
        massChanged = true;
    }
    if (rb.bullet != b.bullet) body.SetBullet(b.bullet = rb.bullet);
    if (rb.mass != b.mass) {
        b.mass = rb.mass;
        massChanged = true;
    }
    if (massChanged) applyMass(rb);
}

void PhysicsSystem::syncTransformsToBodies() {
    for (auto& b : bodies_) {
        if (!b.rb) continue;
        applyBodySettings(b);
        Pose2D pose = poseOf(b.rb->gameObject());
        if (pose.position == b.seen.position && pose.axis == b.seen.axis) continue;
        // Moved by its transform: the body goes there and keeps its velocity.
        b2Body& body = *b.rb->body_;
        body.SetTransform(toB2(pose.position), pose.angle());
        if (body.GetType() != b2_staticBody) body.SetAwake(true);
        b.seen = pose;
        b.bodyPosition = body.GetPosition();
        b.bodyAngle = body.GetAngle();
    }
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        ColliderSlot& s = slots_[i];
        if (!s.collider) continue;
        if (s.ownBody) {
            Pose2D pose = poseOf(s.collider->gameObject());
            if (!(pose.position == s.ownBodyPose.position && pose.axis == s.ownBodyPose.axis)) {
                s.ownBody->SetTransform(toB2(pose.position), pose.angle());
                s.ownBodyPose = pose;
            }
        }
        syncFixture(i);
    }
}

void PhysicsSystem::destroyFixture(ColliderSlot& s) {
    if (!s.fixture) return;
    s.fixtureBody->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    if (s.rigidbody) applyMass(*s.rigidbody);
    s.fixtureBody = nullptr;
}

void PhysicsSystem::syncFixture(uint32_t slot) {
    ColliderSlot& s = slots_[slot];
    Collider& c = *s.collider;
    if (c.isTrigger) {
        destroyFixture(s);
        if (s.ownBody) {
            world_->DestroyBody(s.ownBody);
            s.ownBody = nullptr;
        }
        return;
    }
    b2Body* body = s.rigidbody ? s.rigidbody->body_ : s.ownBody;
    if (!body) {
        s.ownBodyPose = poseOf(c.gameObject());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(s.ownBodyPose.position);
        def.angle = s.ownBodyPose.angle();
        body = s.ownBody = world_->CreateBody(&def);
    }
    // The shape in the body's frame: a mirrored object's offset comes out mirrored here.
    Shape2D local = c.worldShape();
    const b2Transform& xf = body->GetTransform();
    local.center = fromB2(b2MulT(xf.q, toB2(local.center) - xf.p));
    local.axis = fromB2(b2MulT(xf.q, toB2(local.axis)));
    const int layer = c.gameObject().layer;
    if (s.fixture && s.fixtureBody == body && sameShape(local, s.fixtureShape)) {
        if (layer != s.fixtureLayer) {
            s.fixtureLayer = layer;
            s.fixture->Refilter();
        }
        return;
    }
    destroyFixture(s);
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (local.kind == Shape2D::Kind::Circle) {
        circle.m_p = toB2(local.center);
        circle.m_radius = local.radius;
        def.shape = &circle;
    } else {
        box.SetAsBox(local.half.x, local.half.y, toB2(local.center), std::atan2(local.axis.y, local.axis.x));
        def.shape = &box;
    }
    def.density = 1;
    def.friction = kFriction;
    def.userData.pointer = slot;
    s.fixture = body->CreateFixture(&def);
    s.fixtureBody = body;
    s.fixtureShape = local;
    s.fixtureLayer = layer;
    if (s.rigidbody) applyMass(*s.rigidbody);
}

void PhysicsSystem::updateProxies() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        ColliderSlot& s = slots_[i];
        if (!s.collider) continue;
        Collider& c = *s.collider;
        OverlapProxy& p = proxies_[i];
        const Object& o = c.gameObject();
        const Shape2D shape = c.worldShape();
        const bool sweep = s.hasPrevious && (c.continuous || (s.rigidbody && s.rigidbody->bullet));
        p.previous = s.hasPrevious ? p.shape : shape;
        p.shape = shape;
        p.swept = sweep;
        p.box = sweep ? shape.bounds().merged(p.previous.bounds()) : shape.bounds();
        p.layer = LayerMatrix::valid(o.layer) ? o.layer : 0;
        p.meets = layers_.row(o.layer);
        p.owner = s.rigidbody ? static_cast<const void*>(s.rigidbody) : static_cast<const void*>(&o);
        p.object = &o;
        p.trigger = c.isTrigger;
        p.dynamic = s.rigidbody && s.rigidbody->bodyType == BodyType::Dynamic;
        s.hasPrevious = true;
    }
}

void PhysicsSystem::syncBodiesToTransforms() {
    for (auto& b : bodies_) {
        if (!b.rb) continue;
        b2Body& body = *b.rb->body_;
        if (body.GetType() == b2_staticBody || !body.IsAwake()) continue;
        b2Vec2 p = body.GetPosition();
        float angle = body.GetAngle();
        if (p == b.bodyPosition && angle == b.bodyAngle) continue;
        Object& o = b.rb->gameObject();
        if (!(p == b.bodyPosition)) o.setPosition({p.x, p.y, o.position().z});
        if (angle != b.bodyAngle) {
            // About the world's z axis, so a mirrored object turns the way the body does.
            o.setRotation(Quat::angleAxis((angle - b.bodyAngle) * kRad2Deg, {0, 0, 1}) * o.rotation());
        }
        b.bodyPosition = p;
        b.bodyAngle = angle;
        b.seen = poseOf(o);
    }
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

void PhysicsSystem::queueChanges() {
    for (const auto& ch : changes_) {
        Event e;
        e.a = ch.a;
        e.b = ch.b;
        e.generationA = slots_[ch.a].generation;
        e.generationB = slots_[ch.b].generation;
        if (ch.trigger) {
            e.kind = ch.entered ? Event::Kind::TriggerEnter : Event::Kind::TriggerExit;
        } else {
            if (!ch.entered) continue;  // collisions report their start only
            e.kind = Event::Kind::CollisionEnter;
            e.point = (proxies_[ch.a].shape.center + proxies_[ch.b].shape.center) * 0.5f;
            e.normal = (proxies_[ch.b].shape.center - proxies_[ch.a].shape.center).normalized();
        }
        events_.push_back(e);
    }
    changes_.clear();
}

void PhysicsSystem::recordBegin(b2Contact& contact) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    Event e;
    e.kind = Event::Kind::CollisionEnter;
    e.a = uint32_t(fa->GetUserData().pointer);
    e.b = uint32_t(fb->GetUserData().pointer);
    e.generationA = slots_[e.a].generation;
    e.generationB = slots_[e.b].generation;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    const int points = contact.GetManifold()->pointCount;
    b2Vec2 p = points > 1 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
    e.point = fromB2(p);
    e.normal = fromB2(wm.normal);
    e.relativeVelocity = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                                fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
    events_.push_back(e);
}

Collider* PhysicsSystem::live(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].collider;
}

void PhysicsSystem::dispatch() {
    for (dispatching_ = 0; dispatching_ < events_.size(); ++dispatching_) {
        Event e = events_[dispatching_];
        deliver(e);
    }
    dispatching_ = SIZE_MAX;
    events_.clear();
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

void PhysicsSystem::deliver(const Event& e) {
    for (int side = 0; side < 2; ++side) {
        const uint32_t selfSlot = side ? e.b : e.a;
        Collider* self = live(selfSlot, side ? e.generationB : e.generationA);
        Collider* other = live(side ? e.a : e.b, side ? e.generationA : e.generationB);
        if (!self || !other) return;
        switch (e.kind) {
            case Event::Kind::TriggerEnter:
                notify(selfSlot, [&](Component& k) { k.onTriggerEnter(*other); });
                break;
            case Event::Kind::TriggerExit:
                notify(selfSlot, [&](Component& k) { k.onTriggerExit(*other); });
                break;
            case Event::Kind::CollisionEnter: {
                Collision c;
                c.collider = other;
                c.otherCollider = self;
                c.gameObject = &other->gameObject();
                c.rigidbody = other->attachedRigidbody();
                c.point = e.point;
                c.normal = side ? -e.normal : e.normal;
                c.relativeVelocity = side ? -e.relativeVelocity : e.relativeVelocity;
                notify(selfSlot, [&](Component& k) { k.onCollisionEnter(c); });
                break;
            }
            case Event::Kind::None: return;
        }
    }
}

bool PhysicsSystem::enterPending(uint32_t a, uint32_t b) const {
    if (dispatching_ == SIZE_MAX) return false;
    for (size_t i = dispatching_ + 1; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (e.kind == Event::Kind::TriggerEnter && e.a == a && e.b == b) return true;
    }
    return false;
}

void PhysicsSystem::endPendingExits(uint32_t slot) {
    // A collider leaving while this step's contacts are being delivered: its exits still
    // waiting go out now; its enters still waiting never happened.
    if (dispatching_ == SIZE_MAX) return;
    for (size_t i = dispatching_ + 1; i < events_.size(); ++i) {
        Event& e = events_[i];
        if (e.kind == Event::Kind::None || (e.a != slot && e.b != slot)) continue;
        Event copy = e;
        e.kind = Event::Kind::None;
        if (copy.kind == Event::Kind::TriggerExit) deliver(copy);
    }
}

// --- queries ---

RaycastHit PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) const {
    RaycastHit best;
    Vec2 dir = direction.normalized();
    if (dir == Vec2{} || !(distance >= 0)) return best;
    if (!std::isfinite(distance)) distance = 1e6f;
    const Vec2 ray = dir * distance;
    float bestFraction = 2;
    for (const auto& s : slots_) {
        if (!s.collider) continue;
        Object& o = s.collider->gameObject();
        if (!LayerMatrix::valid(o.layer) || !((layerMask >> o.layer) & 1u)) continue;
        float fraction;
        Vec2 normal;
        if (!eng::raycast(s.collider->worldShape(), origin, ray, fraction, normal) || fraction >= bestFraction) continue;
        bestFraction = fraction;
        best.collider = s.collider;
        best.gameObject = &o;
        best.fraction = fraction;
        best.distance = fraction * distance;
        best.point = origin + ray * fraction;
        best.normal = normal;
    }
    return best;
}

void PhysicsSystem::overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits, uint32_t layerMask) const {
    Shape2D circle;
    circle.center = centre;
    circle.radius = radius;
    for (const auto& s : slots_) {
        if (!s.collider) continue;
        Object& o = s.collider->gameObject();
        if (LayerMatrix::valid(o.layer) && ((layerMask >> o.layer) & 1u) && overlap(s.collider->worldShape(), circle))
            hits.push_back(&o);
    }
}

}  // namespace eng
