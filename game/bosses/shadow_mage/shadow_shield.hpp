#pragma once
// The Shadow Mage's shield: its circle encloses the head, so the player's shots meet it first and it
// swallows them. Only a shadow arrow ("FinalBossToken") breaks it, for 15 to 17 s; while broken its
// collider is off, so a second arrow passes through to the head.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace game {

class ShadowShield : public eng::Component {
public:
    eng::Ref<eng::Collider> Col2D;
    eng::Ref<eng::Animator> Anim;
    bool isShielded = false;

    static constexpr float kRestoreMin = 15, kRestoreMax = 17;

    void onCreate() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Sequence RestoreTime();
};

}  // namespace game
