#pragma once
// Steps every active Animator once per frame in the animate phase, with game or real time by its mode.

#include "engine/core/world.hpp"

#include <vector>

namespace eng {

class Animator;

class AnimationSystem : public System {
public:
    // Room for a busy stage's animators (enemies, shots, pickups, effects, HUD): one that comes into
    // play later does not grow the list.
    AnimationSystem() { animators_.reserve(256); }
    void add(Animator& animator);
    void remove(Animator& animator);
    size_t animatorCount() const;

    void animate(World& world) override;

    // How far colour keys take a picture's red, green and blue away from white: 1 as authored, less
    // for players who asked for fewer flashes (a hit's red blink becomes a pink one). Alpha keys, the
    // fades, are always as authored.
    float colorKeyStrength = 1;

private:
    std::vector<Animator*> animators_;  // nullptr where one left during a step
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace eng
