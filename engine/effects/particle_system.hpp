#pragma once
// Particle effects (sparks, damage puffs, beam ends, a poison cloud). Particles live in a pool of
// fixed capacity made once; emitting, ageing and recycling them never allocates. Randomness comes
// from the world's seeded source, so a seeded run emits the same particles every time.
//
// Emission: `rateOverTime` per second while playing, plus `bursts` at given times of each cycle of
// `duration` seconds. A non-looping system stops emitting after one cycle and stops playing once
// its last particle has died.

#include "engine/core/component.hpp"
#include "engine/render/drawable.hpp"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Object;
class OverlapQuery;

struct FloatRange {
    float min = 1, max = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

enum class EmitShape {
    Point,   // from the emitter's position, in every direction
    Circle,  // from anywhere on a disc of `radius`, moving outward
    Cone,    // from the emitter's position, within `coneAngle` degrees of its up axis
};

enum class SimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted
};

struct Particle {
    Vec2 position;  // world units: world space, or relative to the emitter in local space
    Vec2 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 1;
};

// Particles that touch colliders report the touched objects, once per frame each.
struct ParticleCollision {
    bool enabled = false;
    std::string tag;                              // only objects with this tag; empty: every object
    std::function<bool(const Object&)> accepts;   // further filter, e.g. "carries the character component"
    std::function<void(Object&)> onCollision;
    bool killParticle = false;                    // a particle that touches something dies
    float radiusScale = 0.5f;                     // touch radius = particle size x this
    // Room made with the pool for the colliders one particle overlaps and the objects the system
    // touches in a frame; more only grows the lists.
    int overlapCapacity = 32;
};

class ParticleSystem : public Cloneable<ParticleSystem>, public Drawable {
public:
    // --- authored ---
    int capacity = 100;
    float duration = 1.0f;
    bool looping = true;
    bool playOnEnable = true;
    bool useUnscaledTime = false;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{1, 2};
    FloatRange startSize{0.1f, 0.2f};  // world units
    Color startColor = Color::white();
    bool colorOverLifetime = true;
    Color endColor{1, 1, 1, 0};        // multiplies the start colour by the end of a particle's life
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    Vec2 gravity{0, 0};                // world units per second squared
    EmitShape shape = EmitShape::Cone;
    float radius = 0.5f;               // circle shape
    float coneAngle = 25;              // half-angle in degrees
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::string sprite;                // asset path; empty draws flat quads
    ParticleCollision collision;

    ParticleSystem() { sortingLayer = sorting::kEffects; }

    // --- control ---
    // Starts a new cycle; a system still emitting carries on.
    void play();
    // Stops emitting; live particles finish their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    void clear() { run_.alive = 0; }
    void emit(int count);
    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.emitting; }
    int particleCount() const { return int(run_.alive); }
    const Particle* particles() const { return run_.pool.data(); }
    // Slots of the pool; fixed once the system has been enabled.
    size_t poolSize() const { return run_.pool.size(); }

    void onCreate() override;
    // A copy made ahead of play has its pool, and the room to note its sprite, before its first life.
    void prepare() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void draw(RenderContext& ctx) override;

    // Advances the simulation by dt seconds (what update does with the frame's delta).
    void simulate(float dt);

private:
    void ensurePool();
    void spawnOne();
    void emitFor(float dt);
    void ageAndMove(float dt);
    void collide();
    OverlapQuery* overlapQuery();
    Vec2 origin() const;

    // Run state. A copy of the component (a pooled clone) starts from a fresh one; an assigned one
    // (a recycled copy) starts over too, keeping its buffers and its texture.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) {
            alive = 0;
            playing = emitting = false;
            cycleTime = emitCarry = 0;
            vertices.clear();
            indices.clear();
            hits.clear();
            touched.clear();
            warnedNoQuery = false;
            return *this;
        }

        std::vector<Particle> pool;  // [0, alive) are the live particles
        size_t alive = 0;
        bool playing = false;
        bool emitting = false;
        float cycleTime = 0;
        float emitCarry = 0;

        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Object*> hits, touched;
        TextureId texture = 0;
        std::string textureFor;
        int texturePixels = 0;
        const RenderBackend* textureBackend = nullptr;
        bool warnedNoQuery = false;
    };
    Runtime run_;
};

}  // namespace eng
