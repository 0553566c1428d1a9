/*
 * Carries the mage from its transformation to the credits through sequences that start one
 * another. ShadowMageStart leads to the transformation, then to HealthHeal, which opens the fight
 * and starts the laser loop that lasts as long as the health does. Meanwhile update drifts the
 * body, watches for death and publishes the shield's state for the hand groups. The animator's
 * events FadeToWhite and Dissolve each start a closing sequence, and both of these end in
 * leaveForCredits.
 */
#include "game/bosses/shadow_mage/shadow_mage.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/bosses/common/height_drift.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/bosses/shadow_mage/shadow_shield.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/scenes.hpp"
#include "game/core/show.hpp"
#include "game/core/stages.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/state/game_stats.hpp"

#include <algorithm>

namespace game {

namespace n = shadow_mage_names;

void ShadowMage::onCreate() {
    if (!ShadowMageAnimator) ShadowMageAnimator = gameObject().get<eng::Animator>();
    if (!ShadowMageHealth) ShadowMageHealth = gameObject().get<EnemyHealth>();
    if (!ShadowShieldCS && ShadowShield) ShadowShieldCS = ShadowShield->get<game::ShadowShield>();
    if (!bodySprite) bodySprite = gameObject().get<eng::SpriteRenderer>();
    if (!hitArea) hitArea = gameObject().get<eng::Collider>();
    if (!ShadowMageHealth) eng::log::warn("ShadowMage: " + gameObject().name + " has no EnemyHealth");
    bossCanDie = false;
    healed = false;
    // As every boss does at its start: the last level's boss may have fallen earlier in this session, and
    // the shadow tokens stop for good while its death is still marked.
    if (GameStats* stats = GameStats::stats.get()) stats->bossDead = false;
    // Waiting for the first phase to end: there, but not to be hit.
    if (hitArea) hitArea->setEnabled(false);
    YPos = gameObject().position().y;
    if (ShadowMageAnimator) {
        ShadowMageAnimator->registerEvent(n::kFadeToWhiteEvent, *this, [this] { FadeToWhite(); });
        ShadowMageAnimator->registerEvent(n::kDissolveEvent, *this, [this] { Dissolve(); });
    }
}

// A missing shield counts as down, so the mage then pays for its own laser.
bool ShadowMage::shieldUp() const { return ShadowShieldCS && ShadowShieldCS->isShielded; }

void ShadowMage::update() {
    drift();
    // bossCanDie stays false until the bar has been filled, so a health of zero before that does
    // not set off the death.
    if (ShadowMageHealth && ShadowMageHealth->health <= 0 && bossCanDie) {
        show(EnemySpawnerDown, false);
        show(EnemySpawnerUp, false);
        if (ShadowMageAnimator) ShadowMageAnimator->setTrigger(n::kDeathTrigger);
    }
    ShieldIsUp = shieldUp();
    // Only while Dissolve runs: until then the clips own how much of the body shows.
    if (dissolving_ && bodySprite) bodySprite->dissolve = std::clamp(1 - TransformDissolve, 0.0f, 1.0f);
}

// The step is Speed times the frame's time, which keeps the pace the same at any frame rate; the
// lambda supplies the next height, drawn between minYPos and maxYPos.
void ShadowMage::drift() {
    driftToHeight(gameObject(), YPos, Speed * time().deltaTime(), [this] { return world().random().range(minYPos, maxYPos); });
}

void ShadowMage::ShadowMageStart() { startSequence(ShadwMagePhaseStart()); }

eng::Sequence ShadowMage::ShadwMagePhaseStart() {
    AudioManager::PlayIn(world(), n::kTransformSound);
    if (ShadowMageAnimator) ShadowMageAnimator->setTrigger(n::kTransformTrigger);
    if (hitArea) hitArea->setEnabled(true);
    co_await eng::WaitSeconds{kTransformSeconds};
    show(HealthSlider, true);
    // The bar fills from 1, not from 0, whatever the health was before. HealthHeal then runs as a
    // sequence of its own.
    if (ShadowMageHealth) ShadowMageHealth->health = 1;
    startSequence(HealthHeal());
    co_await eng::WaitSeconds{kAfterFillStartSeconds};
}

// With a maxHealth of 100 the health goes 1, 5, 9 and so on to 97 and 101: 25 steps. The end test
// is >=, because the steps need not land exactly on the maximum. Hits taken meanwhile only
// lengthen the filling. If the health component goes away during a wait, the sequence stops
// without opening the fight.
eng::Sequence ShadowMage::HealthHeal() {
    while (ShadowMageHealth) {
        co_await eng::WaitSeconds{kHealEvery};
        if (!ShadowMageHealth) co_return;
        EnemyHealth& h = *ShadowMageHealth;
        if (h.health < h.maxHealth) h.health += kHealStep;
        if (h.health >= h.maxHealth) break;
    }
    for (auto* o : {&EnemySpawnerUp, &EnemySpawnerDown, &ShadowShield, &ShieldTokenSpawner}) show(*o, true);
    startSequence(ShadowMagelaserAttack(world().random().range(3.0f, 5.0f)));
    bossCanDie = true;
    healed = true;
}

// With a pause of 4 s the beam shows at 4 s, starts to close at 8.5 s, is hidden at 10 s and shows
// again at 14 s. Health is tested only between rounds, so a round under way at the mage's death
// still runs to its end.
eng::Sequence ShadowMage::ShadowMagelaserAttack(float TimeBetweenLaserAttacks) {
    eng::Animator* laser = ShadowLaser ? ShadowLaser->get<eng::Animator>() : nullptr;
    auto alive = [this] { return ShadowMageHealth && ShadowMageHealth->health > 0; };
    while (alive()) {
        co_await eng::WaitSeconds{TimeBetweenLaserAttacks};
        show(ShadowLaser, true);
        laser = ShadowLaser ? ShadowLaser->get<eng::Animator>() : nullptr;
        AudioManager::PlayIn(world(), n::kLaserSound);
        co_await eng::WaitSeconds{kLaserBeamSeconds};
        if (laser) laser->setTrigger(n::kEndLoopTrigger);
        // The shield is asked as the beam closes, so one broken during the beam already costs the
        // mage its 5 health.
        if (!shieldUp() && ShadowMageHealth) ShadowMageHealth->TakeDamage(kLaserSelfDamage);
        co_await eng::WaitSeconds{kLaserClosingSeconds};
        show(ShadowLaser, false);
    }
    if (laser) laser->setTrigger(n::kEndLoopTrigger);
    co_await eng::WaitSeconds{kLaserClosingSeconds};
    show(ShadowLaser, false);
}

// The clip's event may come more than once; ending_ lets only the first one save and start the
// ending. Taking the larger LevelReached keeps progress that is already higher.
void ShadowMage::FadeToWhite() {
    if (ending_) return;
    ending_ = true;
    // However the fight ended, the game counts as beaten from here: the credits' menu saves it.
    if (GameStats* stats = GameStats::stats.get()) {
        stats->LevelReached = std::max(stats->LevelReached, stages::kFinalBossBeaten);
        stats->SaveStats();
    }
    startSequence(BossDead());
}

// The tween runs beside this sequence, so the first wait matches its length; the white then holds
// for 2 s more. The credits load 3 s after the event, even without a canvas group to fade.
eng::Sequence ShadowMage::BossDead() {
    if (fadeToWhite) eng::tween::value(*fadeToWhite, &fadeToWhite->alpha, 1, kFadeSeconds);
    co_await eng::WaitSeconds{kFadeSeconds};
    co_await eng::WaitSeconds{kAfterFadeSeconds};
    if (GameStats* stats = GameStats::stats.get()) stats->bossDead = true;
    leaveForCredits();
}

void ShadowMage::leaveForCredits() {
    // The load belongs to the scene manager, so it goes on once the mage is inactive.
    eng::World& w = world();
    gameObject().setActive(false);
    w.scenes().loadAsync(scenes::kCreditsIndex);
}

// From here update, not the clips, sets how much of the body shows.
void ShadowMage::Dissolve() {
    dissolving_ = true;
    startSequence(DissolveSequence());
}

// Falling from 1 by 0.01 every 3 s, TransformDissolve takes about 100 steps, some 300 s, to run
// out; the credits load one wait after that. At 0.75 the sprite is a quarter dissolved.
eng::Sequence ShadowMage::DissolveSequence() {
    while (true) {
        co_await eng::WaitSeconds{kDissolveEvery};
        if (TransformDissolve > 0) {
            TransformDissolve -= kDissolveStep;
            continue;
        }
        leaveForCredits();
        co_return;
    }
}

}  // namespace game
