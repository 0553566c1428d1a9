#pragma once
// One of the griffin's turret balls: at each station it fires a burst of one or two shots half a
// second apart, then waits half a second more before its mover sends it on.
//
// Authoring: a child of the balls' holder, with `ballId` (1 or 2) and its mover. The scene's pool
// holds the "GriffinBallsProyectiles" containers.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace game {

class GriffinBallsMovement;
class ObjectPooler;

class GriffinBall : public eng::Component {
public:
    int ballId = 1;
    bool canMove = false;
    bool isAttacking = false;
    eng::Ref<GriffinBallsMovement> myMovement;
    std::string ProyectileTag = "GriffinBallsProyectiles";
    eng::Ref<ObjectPooler> myObjectPooler;

    static constexpr float kShotGap = 0.5f;

    // Faces away from that point: its shots fly backwards along its x axis, at it.
    void LookAtCharacter(eng::Vec2 target);
    void Attack(int numOfattacks);

    void onStart() override;

private:
    eng::Sequence attackTime(int numOfattacks);
    void fire();
};

}  // namespace game
