#pragma once
// The carrier of two ray emitters: it waits `StartTime`, slides into view ("In", whose clip calls
// "StartRays" at its end so both emitters start in the same frame), and slides out ("End") once the
// stage's end house is out. The emitters' cycles have no random part, so they stay in step.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class RayEnemy;

class MoverRays : public eng::Cloneable<MoverRays> {
public:
    eng::Ref<eng::Animator> myAnimator;
    float StartTime = 1;
    eng::Ref<RayEnemy> RayUp, RayDown;

    // --- animation event ---
    void StartRays();
    // Scheduled call: the slide-in.
    void MoveToPosition();

    void onCreate() override;
    void onStart() override;
    void update() override;
};

}  // namespace game
