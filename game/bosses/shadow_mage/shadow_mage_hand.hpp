#pragma once
// One shadow hand of a group: it comes through its portal, and each attack winds up 1 s, throws and
// 0.5 s later lets go a shadow missile (which lasts 2 s). Leaving, it reopens its portal and is gone
// 2 s later.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class ShadowHandPortal;

class ShadowMageHand : public eng::Cloneable<ShadowMageHand> {
public:
    eng::Ref<eng::SpriteRenderer> HandSpriteR;
    eng::Ref<eng::Animator> animator;
    eng::Ref<ShadowHandPortal> Portal;

    static constexpr float kWindUp = 1, kThrow = 0.5f, kMissileLife = 2, kLeaving = 2;

    void StartAttacking();
    void StartDespawning();
    void ActivateRenderer();

    void onCreate() override;

private:
    eng::Sequence Attack();
    eng::Sequence DespawnShadowHand();
};

}  // namespace game
