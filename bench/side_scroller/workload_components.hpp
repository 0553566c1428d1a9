#pragma once
// The workload's behaviours, written as the game writes its own: components on objects.

#include "workload_rules.hpp"

#include "engine/core/component.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

#include <array>

namespace workload {

// A shot flying left, coming back in at the right edge at a new height.
class ShotMover : public eng::Component {
public:
    ShotMover(Lcg& rng, int64_t x, int64_t y) : rng_(rng), x_(x), y_(y) {}
    void fixedUpdate() override;

private:
    Lcg& rng_;
    int64_t x_, y_;
};

// An enemy walking left and bobbing, coming back in at the right edge; counts the shots it meets.
class EnemyMover : public eng::Component {
public:
    EnemyMover(Lcg& rng, Counters& counters, int64_t x, int64_t base) : rng_(rng), counters_(counters), x_(x), base_(base) {}
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    Lcg& rng_;
    Counters& counters_;
    int64_t x_, base_;
};

// The player's pulsed lift, and its hits.
class PlayerPulse : public eng::Component {
public:
    explicit PlayerPulse(Counters& counters) : counters_(counters) {}
    void onCreate() override;
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    Counters& counters_;
    eng::Rigidbody2D* body_ = nullptr;
};

// A decorative sprite sliding, turning and fading.
class SpriteWave : public eng::Component {
public:
    explicit SpriteWave(int index) : index_(index) {}
    void onCreate() override;
    void update() override;
    // Its place at frame k.
    void pose(uint64_t frame);

private:
    int index_;
    eng::SpriteRenderer* sprite_ = nullptr;
};

// The HUD label showing the frame number.
class FrameLabel : public eng::Component {
public:
    void onCreate() override;
    void update() override;

private:
    eng::Text* label_ = nullptr;
};

}  // namespace workload
