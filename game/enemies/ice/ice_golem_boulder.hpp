#pragma once
// One of the three boulders an ice golem keeps about it: thrown at its target and back along the same
// line, and broken when the golem weakens. Told to break in mid-throw, it finishes the throw first.
//
// Authoring: a child of the golem's root beside the golem, with its resting place `StartPos` and its
// target `EndMarker` (children of the same root, so that all of them travel with the golem) and an
// Animator below it with the triggers "Spawn" and "Break".

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class Object;
}  // namespace eng

namespace game {

class IceGolemBoulder : public eng::Cloneable<IceGolemBoulder> {
public:
    eng::Ref<eng::Object> StartPos;
    eng::Ref<eng::Object> EndMarker;
    bool attack = false;
    bool GoBack = false;
    float speed = 1;
    float Acceleration = 1.2f;
    bool BreakBoulder = false;
    bool spawnboulder = false;
    eng::Ref<eng::Animator> anim;
    float lerpPct = 0;

    // A broken boulder lingers this long for its clip.
    static constexpr float kBreakSeconds = 1;

    void onCreate() override;
    void onStart() override;
    void update() override;
};

}  // namespace game
