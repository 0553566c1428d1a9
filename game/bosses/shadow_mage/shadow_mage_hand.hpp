#pragma once
// One shadow hand of a group: it comes through its portal, and each attack winds up 1 s, throws and
// 0.5 s later lets go a shadow missile (which lasts 2 s). Leaving, it reopens its portal and is gone
// 2 s later.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class SpriteRenderer;
struct Template;
}  // namespace eng

namespace game {

class ShadowHandPortal;

class ShadowMageHand : public eng::Cloneable<ShadowMageHand> {
public:
    eng::Ref<eng::SpriteRenderer> HandSpriteR;
    eng::Ref<eng::Animator> animator;
    eng::Ref<ShadowHandPortal> Portal;

    static constexpr float kWindUp = 1, kThrow = 0.5f, kMissileLife = 2, kLeaving = 2;
    // A group throws every half second and a missile flies 2 s: five of a group's in flight at the
    // frame one goes and the next comes, and the two worlds' groups throw at once.
    static constexpr int kMissilesReady = 10;

    void StartAttacking();
    void StartDespawning();
    void ActivateRenderer();

    // A hand made ahead of the fight finds its missile's template and makes the missiles then.
    void prepare() override;
    void onCreate() override;

private:
    void findMissile();
    const eng::Template* missile_ = nullptr;

    eng::Sequence Attack();
    eng::Sequence DespawnShadowHand();
};

}  // namespace game
