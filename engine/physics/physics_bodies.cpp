// Bodies and fixtures: authored settings reach Box2D, transforms and bodies follow each other.
#include "engine/physics/physics_slots.hpp"

#include <cmath>

namespace eng {

namespace {

constexpr float kFriction = 0.4f;
// The body-frame shape is recomputed from world space each step, so rounding shifts it slightly;
// an exact comparison would keep rebuilding fixtures that have not changed.
constexpr float kShapeTolerance = 1e-4f;

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < kShapeTolerance && std::fabs(a.y - b.y) < kShapeTolerance; }

bool sameShape(const Shape2D& a, const Shape2D& b) {
    return a.kind == b.kind && near(a.center, b.center) && near(a.axis, b.axis) &&
           std::fabs(a.radius - b.radius) < kShapeTolerance && near(a.half, b.half);
}

}  // namespace

// Gives a dynamic body its authored mass. The fixtures' own mass data is recomputed first, then
// scaled, so centre and inertia still follow the shapes. A mass of zero or less counts as 1.
void PhysicsSystem::applyMass(Rigidbody2D& rb) {
    if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    const float mass = rb.mass > 0 ? rb.mass : 1.0f;
    if (rb.body_->GetFixtureList() && md.mass > 0) {
        // Inertia grows in proportion to mass: fixtures weighing 2 under an authored mass of 6 get
        // their inertia times 3.
        md.I *= mass / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    rb.body_->SetMassData(&md);
}

// Pushes only fields that differ from the slot's copy, so an unchanged body costs a few
// comparisons.
void PhysicsSystem::applyBodySettings(BodySlot& b) {
    Rigidbody2D& rb = *b.rb;
    b2Body& body = *rb.body_;
    bool massChanged = false;
    if (rb.bodyType != b.type) {
        body.SetType(toB2(rb.bodyType));
        b.type = rb.bodyType;
        // Box2D recomputes mass from the fixtures when the type or fixed rotation changes, which
        // drops the authored mass; applyMass at the end puts it back.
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

// Bodies move before the colliders are visited, because syncFixture measures each shape against
// its body's current transform.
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
        // Read back from Box2D, so that syncBodiesToTransforms sees only what the simulation moves
        // after this and does not write the teleport back to the object.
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
    // Destroying a fixture makes Box2D recompute the body's mass from those left. fixtureBody may
    // belong to a rigidbody, so the authored mass is applied again.
    if (s.rigidbody) applyMass(*s.rigidbody);
    s.fixtureBody = nullptr;
}

// Makes the collider's fixture match its present shape, body and layer, and rebuilds it only if
// shape or body changed. Rebuilding drops the fixture's contacts, so an unchanged one is left
// alone.
void PhysicsSystem::syncFixture(uint32_t slot) {
    ColliderSlot& s = slots_[slot];
    Collider& c = *s.collider;
    // Triggers are handled by the overlap pass alone. A solid collider switched to a trigger loses
    // its fixture first, then the static body that held it.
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
    // Subtract the body's position, then undo its rotation: with the body at (3, 0) turned 90
    // degrees, a centre at (3, 2) becomes (2, 0). The axis below is a direction, so it is only
    // rotated.
    local.center = fromB2(b2MulT(xf.q, toB2(local.center) - xf.p));
    local.axis = fromB2(b2MulT(xf.q, toB2(local.axis)));
    const int layer = c.gameObject().layer;
    if (s.fixture && s.fixtureBody == body && sameShape(local, s.fixtureShape)) {
        if (layer != s.fixtureLayer) {
            s.fixtureLayer = layer;
            // A layer change keeps the fixture, but its contacts must be put through the
            // listener's ShouldCollide again.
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
    // Any positive density will do where a rigidbody sets the mass: it only gives applyMass
    // proportions to scale.
    def.density = 1;
    def.friction = kFriction;
    // The listener finds the collider by this slot index.
    def.userData.pointer = slot;
    s.fixture = body->CreateFixture(&def);
    s.fixtureBody = body;
    s.fixtureShape = local;
    s.fixtureLayer = layer;
    if (s.rigidbody) applyMass(*s.rigidbody);
}

// Refreshes the overlap pass's input from the objects' current transforms, before Box2D steps.
void PhysicsSystem::updateProxies() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        ColliderSlot& s = slots_[i];
        if (!s.collider) continue;
        Collider& c = *s.collider;
        OverlapProxy& p = proxies_[i];
        const Object& o = c.gameObject();
        const Shape2D shape = c.worldShape();
        // No sweep without a previous place, as for a new collider or after breakPath; otherwise a
        // jump would hit everything along the way.
        const bool sweep = s.hasPrevious && (c.continuous || (s.rigidbody && s.rigidbody->bullet));
        // p.shape still holds the last pass's shape here, so this must come before the next line
        // overwrites it.
        p.previous = s.hasPrevious ? p.shape : shape;
        p.shape = shape;
        p.swept = sweep;
        // A circle of radius 0.5 swept from x = 0 to x = 4 gets a box from -0.5 to 4.5.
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

// Runs after the Box2D step and writes position and angle separately, each only if it changed,
// keeping the object's z.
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
        // Taken from the object rather than the body, so rounding in its transform is not mistaken
        // for a move at the next step.
        b.seen = poseOf(o);
    }
}

}  // namespace eng
