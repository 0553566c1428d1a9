#pragma once
// The Final Battle's second phase, the floating head "Head shadow". It waits hidden (active, so its
// sequences can start, but with no hit area) until the blue mage calls ShadowMageStart: it transforms,
// fills its bar 4 a step and only then fights and can die: a laser every few seconds (the same pause
// all fight), groups of hands from its two spawners, a shield that swallows every shot until a shadow
// arrow breaks it, and shadow tokens to launch those arrows. While its shield is down its own laser and
// its hands' attacks cost it health. Its death clip calls FadeToWhite: the screen whitens, and the
// credits load.
//
// Authoring: the body carries ShadowMage first, then its EnemyHealth, a collider tagged "Enemy" and
// its Animator (death state without a way out, so the "Death" set every frame plays it once).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class CanvasGroup;
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace game {

class EnemyHealth;
class ShadowShield;

class ShadowMage : public eng::Component {
public:
    eng::Ref<eng::Animator> ShadowMageAnimator;
    eng::Ref<eng::CanvasGroup> fadeToWhite;
    float YPos = 0;
    float minYPos = -3, maxYPos = 3;
    float Speed = 1;
    float TransformDissolve = 1;  // 1 whole; the body's sprite shows 1 - this dissolved
    eng::Ref<eng::Object> HealthSlider;
    eng::Ref<EnemyHealth> ShadowMageHealth;
    eng::Ref<eng::Object> ShadowLaser;
    eng::Ref<eng::Object> EnemySpawnerUp, EnemySpawnerDown;
    eng::Ref<eng::Object> ShadowShield;
    eng::Ref<game::ShadowShield> ShadowShieldCS;
    bool ShieldIsUp = false;
    eng::Ref<eng::Object> ShieldTokenSpawner;
    bool bossCanDie = false;
    bool healed = false;
    eng::Ref<eng::SpriteRenderer> bodySprite;  // shows TransformDissolve
    eng::Ref<eng::Collider> hitArea;           // off until the transformation

    static constexpr float kTransformSeconds = 5;
    static constexpr float kAfterFillStartSeconds = 2;
    static constexpr float kHealStep = 4;
    static constexpr float kHealEvery = 0.01f;
    static constexpr float kLaserBeamSeconds = 4.5f, kLaserClosingSeconds = 1.5f;
    static constexpr float kLaserSelfDamage = 5;
    static constexpr float kFadeSeconds = 1, kAfterFadeSeconds = 2;
    static constexpr float kDissolveEvery = 3, kDissolveStep = 0.01f;

    void ShadowMageStart();
    void FadeToWhite();
    void Dissolve();

    void onCreate() override;
    void update() override;

private:
    bool shieldUp() const;
    void drift();
    void leaveForCredits();
    eng::Sequence ShadwMagePhaseStart();
    eng::Sequence HealthHeal();
    eng::Sequence ShadowMagelaserAttack(float TimeBetweenLaserAttacks);
    eng::Sequence BossDead();
    eng::Sequence DissolveSequence();
    bool ending_ = false;
    bool dissolving_ = false;
};

}  // namespace game
