/*
 * Runs the griffin's moves from its animation clips: onCreate binds clip events to methods, and
 * each move brings out its attack and then charges its cost to the boss's own health. Death is
 * looked for in update, once a frame, so a move whose wear empties the health still runs to its
 * end first. The silence flag set here is read by GriffinIdle when it picks the next move.
 */
#include "game/bosses/griffin/boss_griffin.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/griffin/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"

namespace game {

namespace gn = griffin_names;

void BossGriffin::onCreate() {
    myObjectPooler = ObjectPooler::Instance;
    // Without a parent the body counts as its own container, so Death still has an object to
    // destroy.
    if (!container) container = gameObject().parent() ? gameObject().parent() : &gameObject();
    if (eng::Object* balls = GriffinBalls.get()) balls->setActive(false);
    // Makes the component's own links, so it comes before anim is read below.
    setUpBoss(kFullHealth);
    updateWorldFlag(gameObject());
    if (eng::Animator* a = anim.get()) {
        a->registerEvent(gn::kRayAttackEvent, *this, [this] { RayAttack(); });
        a->registerEvent(gn::kShootOneEvent, *this, [this] { ShootOne(); });
        a->registerEvent(gn::kShootTwoEvent, *this, [this] { ShootTwo(); });
        a->registerEvent(gn::kShootThreeEvent, *this, [this] { ShootThree(); });
        a->registerEvent(gn::kSilenceEvent, *this, [this] { Silence(); });
        a->registerEvent(gn::kSpawnEvent, *this, [this] { Spawn(); });
        a->registerEvent(gn::kDeathEvent, *this, [this] { Death(); });
    }
}

// The stage creates the boss before the pool is filled: the pool is taken again at its start.
void BossGriffin::onStart() {
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
}

void BossGriffin::update() {
    updateWorldFlag(gameObject());
    if (eng::SpriteRenderer* r = bodyRenderer.get()) r->flipY = bossTop;
    checkDeath(boss_names::kDespawnTrigger);
}

void BossGriffin::wear(float amount) {
    if (health) health->TakeDamage(amount);
}

void BossGriffin::RayAttack() {
    AudioManager::PlayIn(world(), gn::kLaserSound);
    if (eng::Object* laser = rayAttack.get()) laser->setActive(true);
    wear(kLaserWear);
}

void BossGriffin::shoot(const FanShot& s) {
    const eng::Vec3 at = gameObject().position();
    if (ObjectPooler* pool = myObjectPooler.get()) {
        if (eng::Object* shot = pool->SpawnFromPool(ProyectileTag, at, {}, true)) {
            // The offset is added to the griffin's place: from (5, 4.82) the first shot of the fan
            // leaves at (3.13, 4.27).
            shot->setPosition({at.x + s.dx, at.y + s.dy, at.z});
            shot->setRotation(eng::Quat::euler(0, 0, s.degrees));
        }
    }
    wear(kBallWear);
}

void BossGriffin::Silence() {
    if (eng::Object* field = (bossTop ? silenceBot : silenceTop).get()) field->setActive(true);
    AudioManager::PlayIn(world(), gn::kSilenceSound);
    // GriffinIdle triggers no further silence move while this is set.
    silence = true;
    wear(kSilenceWear);
    invoke(kSilenceSeconds, [this] { DeactivateSilence(); });
}

// Switching a field off ends its contact with a character inside it, which is how the character
// learns it may cast again.
void BossGriffin::DeactivateSilence() {
    AudioManager::PlayIn(world(), gn::kSilenceOffSound);
    // Both fields go off because bossTop may have changed in the ten seconds since one of them was
    // chosen.
    for (const eng::Ref<eng::Object>& field : {silenceTop, silenceBot})
        if (eng::Object* f = field.get()) f->setActive(false);
    silence = false;
}

void BossGriffin::Spawn() {
    spawned = true;
    if (eng::Object* balls = GriffinBalls.get()) balls->setActive(true);
}

void BossGriffin::Death() {
    // The leave clip raises this event on ordinary departures too; without the check the boss
    // would be destroyed the first time it changed sides.
    if (!BossDead) return;
    if (eng::Object* c = container.get()) world().destroy(*c);
}

}  // namespace game
