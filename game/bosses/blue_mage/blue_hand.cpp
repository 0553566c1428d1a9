/*
 * Runs the hands' throw loop and their movement in height. Start-up launches a sequence that
 * waits, sets the attack trigger, waits out the wind-up, then takes a missile from the pool and
 * charges the mage's health for it. The following hand aims at the character's height each frame,
 * while the drifting hand heads for a stored height that start-up or an animation event redraws.
 * The derived hands call the base onStart and onCreate from their own, because those fill the
 * links and start the loop.
 */
#include "game/bosses/blue_mage/blue_hand.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/blue_mage/mage_missle.hpp"
#include "game/bosses/common/height_drift.hpp"
#include "game/bosses/blue_mage/names.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"

namespace game {

namespace {
// Seconds from the attack trigger to the missile. The delay is timed here and not by a clip event,
// so a change to the clip's pace needs a matching change here.
constexpr float kThrowWindUp = 0.5f;
}

void BlueHand::onCreate() {
    if (!HandSpriteR) HandSpriteR = gameObject().get<eng::SpriteRenderer>();
    if (!animator) animator = gameObject().get<eng::Animator>();
}

void BlueHand::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    missleTag = blue_mage_names::kMageMissleTag;
    startSequence(Attack());
}

void BlueHand::ActivateRenderer() {
    if (HandSpriteR) HandSpriteR->setEnabled(!HandSpriteR->enabled());
}

void BlueHand::moveToHeight(float y, float z) {
    const eng::Vec3 p = gameObject().position();
    // At speed 2 a frame of 0.02 s moves the hand at most 0.04 units.
    gameObject().setPosition(eng::math::moveTowards(p, {p.x, y, z}, speed * time().deltaTime()));
}

eng::Sequence BlueHand::Attack() {
    while (true) {
        co_await eng::WaitSeconds{world().random().range(TimeBetweenAttacksMin, TimeBetweenAttacksMax)};
        if (animator) animator->setTrigger(blue_mage_names::kAttackTrigger);
        co_await eng::WaitSeconds{kThrowWindUp};
        throwMissile();
    }
}

void BlueHand::throwMissile() {
    // Looked up again in case the pool did not exist yet when onStart ran.
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    eng::Object* shot =
        myObjectPooler ? myObjectPooler->SpawnFromPool(missleTag, gameObject().position(), {}, true) : nullptr;
    MageMissle* missile = shot ? shot->getInChildren<MageMissle>() : nullptr;
    // Pooled missiles are reused, so the thrower is written at each throw for a kick to aim back
    // at.
    if (missile && BlueMageHealth) missile->sourceTransform = &BlueMageHealth->gameObject();
    if (!missile) eng::log::warn(gameObject().name + ": no " + missleTag + " to throw");
    // Charged even when no missile came out, so an empty pool does not stop the mage from
    // weakening.
    if (BlueMageHealth) BlueMageHealth->TakeDamage(AttackSelfDamage);
}

// --- the following hand ---

void BlueHandFollow::onStart() {
    BlueHand::onStart();
    if (!target) target = world().findWithTag(tags::kPlayer);
}

void BlueHandFollow::update() {
    if (target) moveToHeight(target->position().y + offset, 0);
}

// --- the drifting hand ---

void BlueHandRandom::onCreate() {
    BlueHand::onCreate();
    if (animator)
        animator->registerEvent(blue_mage_names::kRandomizePosEvent, *this, [this] { RandomizePos(); });
}

void BlueHandRandom::onStart() {
    BlueHand::onStart();
    RandomizePos();
}

void BlueHandRandom::RandomizePos() { YPos = world().random().range(minPosY, maxPosY); }

void BlueHandRandom::update() {
    driftToHeight(gameObject(), YPos, speed * time().deltaTime(),
                  [this] { return world().random().range(minPosY, maxPosY); });
}

}  // namespace game
