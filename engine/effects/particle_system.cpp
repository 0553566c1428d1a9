/*
 * Simulates particles in a pool whose first `alive` slots are the live ones, and draws them as one
 * batch of quads. Each update ages and moves them, spawns new ones while emission is on, then
 * tests for contacts. Starting and stopping only steer emission: particles already out live on
 * unless the stop clears them. The drawing buffers are sized together with the pool, so the pool
 * must be ensured before anything spawns.
 */
#include "engine/effects/particle_system.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/collider_overlap_query.hpp"
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kMinSpritePixels = 16;
constexpr int kMaxSpritePixels = 512;
// Floor for cycle and lifetime alike: a looping cycle of zero length would keep emitFor from ever
// using up its time, and a zero lifetime would make draw divide by zero.
constexpr float kShortestCycle = 1e-3f;

float pick(Random& rng, FloatRange r) { return rng.range(r.min, r.max); }
}  // namespace

// --- control ---

void ParticleSystem::play() {
    // Calling this while emission runs does not restart the cycle. After a stop it begins a new
    // cycle, beside any particles still alive.
    if (run_.emitting) return;
    run_.playing = run_.emitting = true;
    run_.cycleTime = 0;
    run_.emitCarry = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    run_.emitting = false;
    if (clearParticles) run_.alive = 0;
    // Playing outlasts emission: it stays set until the last particle has died, when simulate
    // clears it.
    run_.playing = run_.alive > 0;
}

void ParticleSystem::emit(int count) {
    // Works without play(), so the pool may not exist yet. Emission stays as it was; only playing
    // is set, for as long as these particles live.
    ensurePool();
    for (int i = 0; i < count; ++i) spawnOne();
    if (run_.alive > 0) run_.playing = true;
}

// --- lifecycle ---

void ParticleSystem::onCreate() { ensurePool(); }

void ParticleSystem::prepare() {
    ensurePool();
    // Room for the copy of the sprite that draw keeps, so that its first assignment need not
    // allocate during play.
    run_.textureFor.reserve(sprite.size());
}

void ParticleSystem::onEnable() {
    if (auto* rs = renderSystemOf(*this)) rs->add(*this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    if (auto* rs = renderSystemOf(*this)) rs->remove(*this);
    // An effect switched off is gone: it must not reappear half-played when its object is reused.
    stop(true);
}

void ParticleSystem::update() { simulate(useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime()); }

// --- simulation ---

void ParticleSystem::ensurePool() {
    // Done ahead of the early return below, since collisions can be switched on while the pool
    // keeps its size.
    if (collision.enabled) {
        const size_t overlaps = size_t(std::max(collision.overlapCapacity, 0));
        if (run_.hits.capacity() < overlaps) run_.hits.reserve(overlaps);
        if (run_.touched.capacity() < overlaps) run_.touched.reserve(overlaps);
    }
    const size_t slots = size_t(std::max(capacity, 0));
    if (run_.pool.size() == slots) return;
    run_.pool.resize(slots);
    // A smaller capacity drops the live particles past the new end.
    run_.alive = std::min(run_.alive, slots);
    run_.vertices.resize(slots * 4);
    run_.indices.resize(slots * 6);
    for (size_t i = 0; i < slots; ++i) {
        const int v = int(i * 4);
        // The indices never change afterwards, so draw rewrites vertices only. Slot 1 gets 4, 5, 6
        // and 4, 6, 7.
        const int quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(quad, quad + 6, run_.indices.begin() + long(i * 6));
    }
}

Vec2 ParticleSystem::origin() const { return gameObject().position().xy(); }

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    ensurePool();
    // Ageing comes before emission, so a new particle is not aged in the step that spawns it;
    // contacts come last, so it is already tested in that step.
    ageAndMove(dt);
    if (run_.emitting) emitFor(dt);
    if (collision.enabled) collide();
    if (!run_.emitting && run_.alive == 0) run_.playing = false;
}

void ParticleSystem::ageAndMove(float dt) {
    auto& pool = run_.pool;
    for (size_t i = 0; i < run_.alive;) {
        Particle& p = pool[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put so that the moved particle is aged too: with 5 alive and slot 1
            // dead, slot 4 moves to 1 and slot 1 is visited again.
            p = pool[--run_.alive];  // the last live particle takes the dead one's slot
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::emitFor(float dt) {
    const float cycle = std::max(duration, kShortestCycle);
    float t = run_.cycleTime;
    float remaining = dt;
    while (remaining > 0 && run_.emitting) {
        // A step never crosses the end of a cycle. With a cycle of 1, t = 0.9 and 0.3 to spend, it
        // runs 0.1, wraps to 0, then runs 0.2, so a looping effect's burst at time 0 fires again.
        const float step = std::min(remaining, cycle - t);
        for (const ParticleBurst& b : bursts)
            if (b.time >= t && b.time < t + step) emit(b.count);
        // Fractions carry over between steps: at rate 10 and steps of 0.016 each adds 0.16, so the
        // seventh reaches 1.12, emits one particle and keeps 0.12.
        run_.emitCarry += rateOverTime * step;
        const int due = int(std::floor(run_.emitCarry));
        run_.emitCarry -= float(due);
        emit(due);
        t += step;
        remaining -= step;
        if (t >= cycle) {
            t = 0;
            if (!looping) run_.emitting = false;
        }
    }
    run_.cycleTime = t;
}

void ParticleSystem::spawnOne() {
    if (run_.alive >= run_.pool.size()) return;  // pool full: the effect is at its density limit
    Random& rng = world().random();
    Vec2 direction, offset;
    switch (shape) {
        case EmitShape::Point:
        case EmitShape::Circle: {
            const float angle = rng.range(0.0f, 2.0f * kPi);
            direction = {std::cos(angle), std::sin(angle)};
            // The square root spreads particles evenly over the disc: a draw of 0.25 gives half
            // the radius, and that inner disc holds a quarter of the area.
            if (shape == EmitShape::Circle) offset = direction * (radius * std::sqrt(rng.value()));
            break;
        }
        case EmitShape::Cone: {
            Vec2 up = gameObject().up().xy().normalized();
            // An object whose up has no part in the xy plane gets a cone that opens along +y.
            if (up.sqrLength() == 0) up = {0, 1};
            // The angle is to either side of up, so a coneAngle of 30 spans 60 degrees.
            const float a = rng.range(-coneAngle, coneAngle) * kDeg2Rad;
            direction = {up.x * std::cos(a) - up.y * std::sin(a), up.x * std::sin(a) + up.y * std::cos(a)};
            break;
        }
    }
    Particle& p = run_.pool[run_.alive++];
    // World particles keep absolute positions and stay behind when the object moves. Local ones
    // store only the offset; collide and draw add the current origin, so they follow it.
    p.position = (simulationSpace == SimulationSpace::World ? origin() : Vec2{}) + offset;
    p.velocity = direction * pick(rng, startSpeed);
    p.size = pick(rng, startSize);
    p.lifetime = std::max(pick(rng, startLifetime), kShortestCycle);
    p.age = 0;
    p.color = startColor;
}

// --- collisions ---

OverlapQuery* ParticleSystem::overlapQuery() {
    if (auto* hook = world().system<OverlapQueryHook>(); hook && hook->query) return hook->query;
    if (auto* colliders = world().system<ColliderOverlapQuery>()) return colliders;
    if (!run_.warnedNoQuery) {
        run_.warnedNoQuery = true;
        log::warn("particles of " + gameObject().name + " collide with nothing: this world has no overlap query");
    }
    return nullptr;
}

void ParticleSystem::collide() {
    OverlapQuery* query = overlapQuery();
    if (!query) return;
    const Vec2 base = simulationSpace == SimulationSpace::Local ? origin() : Vec2{};
    auto& pool = run_.pool;
    // Collects each object once per step, however many particles touch it. The callbacks wait
    // until the pool has been walked, so one that emits or stops the effect cannot disturb the
    // loop.
    run_.touched.clear();
    for (size_t i = 0; i < run_.alive;) {
        const Particle& p = pool[i];
        run_.hits.clear();
        query->overlapCircle(base + p.position, p.size * collision.radiusScale, run_.hits);
        bool touching = false;
        for (Object* o : run_.hits) {
            if (!o || o == &gameObject()) continue;
            if (!collision.tag.empty() && o->tag != collision.tag) continue;
            if (collision.accepts && !collision.accepts(*o)) continue;
            // Set only by objects that pass the filters, so the others do not kill the particle
            // either.
            touching = true;
            if (std::find(run_.touched.begin(), run_.touched.end(), o) == run_.touched.end()) run_.touched.push_back(o);
        }
        if (touching && collision.killParticle) {
            pool[i] = pool[--run_.alive];
            continue;
        }
        ++i;
    }
    if (collision.onCollision)
        for (Object* o : run_.touched) collision.onCollision(*o);
}

// --- drawing ---

void ParticleSystem::draw(RenderContext& ctx) {
    if (run_.alive == 0) return;
    // The sprite is rasterised for the largest particle on screen, and asked for again only when that changes.
    const int pixels = std::clamp(int(std::ceil(startSize.max * ctx.pixelsPerUnit)), kMinSpritePixels, kMaxSpritePixels);
    if (sprite.empty()) {
        run_.texture = 0;
    } else if (run_.textureFor != sprite || run_.textureBackend != &ctx.backend || run_.texturePixels != pixels) {
        run_.texture = ctx.backend.texture(sprite, pixels, pixels);
        run_.textureFor = sprite;
        run_.textureBackend = &ctx.backend;
        run_.texturePixels = pixels;
    }
    const Vec2 base = simulationSpace == SimulationSpace::Local ? origin() : Vec2{};
    Vertex* v = run_.vertices.data();
    for (size_t i = 0; i < run_.alive; ++i) {
        const Particle& p = run_.pool[i];
        const Vec2 c = ctx.worldToScreen(base + p.position);
        const float h = p.size * ctx.pixelsPerUnit * 0.5f;
        // The tint runs from white at birth to endColor at death, multiplied into the particle's
        // own colour.
        const Color color =
            colorOverLifetime ? p.color * math::lerp(Color::white(), endColor, p.age / p.lifetime) : p.color;
        v[0] = {{c.x - h, c.y - h}, color, {0, 0}};
        v[1] = {{c.x + h, c.y - h}, color, {1, 0}};
        v[2] = {{c.x + h, c.y + h}, color, {1, 1}};
        v[3] = {{c.x - h, c.y + h}, color, {0, 1}};
        v += 4;
    }
    // Only the live front of the buffers is sent: 3 particles make 12 vertices and 18 indices.
    ctx.backend.drawGeometry(run_.texture, run_.vertices.data(), int(run_.alive * 4), run_.indices.data(),
                             int(run_.alive * 6));
}

}  // namespace eng
