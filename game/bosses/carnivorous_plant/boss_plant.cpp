/*
 * Carries out the plant's moves when its clips' events call for them. onCreate sets up the common
 * boss state and registers the handlers, and each move then calls wear once to take its cost from
 * the plant. Poison spans several steps: one event switches the cloud on and starts a timer,
 * EndPoison begins the fade, and a later event switches the cloud off. update only watches for
 * death.
 */
#include "game/bosses/carnivorous_plant/boss_plant.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/carnivorous_plant/names.hpp"
#include "game/bosses/common/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/plants/carnovorous_plant_spawner.hpp"

#include <string>

namespace game {

namespace cn = carnivorous_plant_names;

namespace {

AudioManager* audioOf(eng::World& world) { return world.findComponent<AudioManager>(); }

// Every plume of the cloud ends, each with its own animator.
void endCloud(eng::Object& o) {
    if (auto* a = o.get<eng::Animator>()) a->setTrigger(carnivorous_plant_names::kCloudEndTrigger);
    for (eng::Object* child : o.children()) endCloud(*child);
}

}  // namespace

float BossPlant::drawPoisonTime() { return world().random().range(kPoisonMin, kPoisonMax); }

void BossPlant::onCreate() {
    // Needed before setUpBoss, which writes the maxHealth read here back as both full and current
    // health.
    if (!health) health = gameObject().get<EnemyHealth>();
    // Its full health is the one authored on its head.
    setUpBoss(health ? health->maxHealth : 1);
    poisonTime = drawPoisonTime();
    poison = false;
    eng::Animator* a = anim.get();
    if (!a) {
        eng::log::warn(gameObject().name + ": the carnivorous plant has no Animator, it never attacks");
        return;
    }
    a->registerEvent(cn::kActivatePoisonEvent, *this, [this] { ActivatePosion(); });
    a->registerEvent(cn::kDeactivatePoisonEvent, *this, [this] { DeactivatePoison(); });
    a->registerEvent(cn::kBiteEvent, *this, [this] { TakeDamageBite(); });
    a->registerEvent(cn::kActivateLeavesEvent, *this, [this] { ActivateLeaves(); });
    a->registerEvent(cn::kDeactivateLeavesEvent, *this, [this] { DeactivateLeaves(); });
    // The other head hides and shows with this one.
    a->registerEvent(boss_names::kDeactivateColliderEvent, *this, [this] {
        // setUpBoss registers the same event for this head's own collider, so both handlers must
        // run.
        if (otherHeadCollider) otherHeadCollider->setEnabled(false);
    });
    a->registerEvent(boss_names::kActivateColliderEvent, *this, [this] {
        if (otherHeadCollider) otherHeadCollider->setEnabled(true);
    });
}

void BossPlant::update() {
    // checkDeath returns true only on the call that finds the death, so the sound starts once.
    if (checkDeath(cn::kDeathTrigger)) AudioManager::PlayIn(world(), cn::kDeathSound);
}

void BossPlant::wear() {
    // The blow lands on this head alone; PlantHealth brings the other down to it at a physics
    // step.
    if (health) health->TakeDamage(kAttackWear);
}

void BossPlant::ActivatePosion() {
    AudioManager::PlayIn(world(), cn::kPoisonLoopSound);
    if (poisonAttack) poisonAttack->setActive(true);
    poison = true;
    invoke(poisonTime, [this] { EndPoison(); });
}

void BossPlant::EndPoison() {
    if (AudioManager* audio = audioOf(world())) audio->Stop(cn::kPoisonLoopSound);
    // Only the fade starts here. The cloud object stays active until DeactivatePoison, or its last
    // plumes would vanish at once.
    if (poisonAttack) endCloud(*poisonAttack);
    if (anim) anim->setTrigger(cn::kPoisonEndTrigger);
    poisonTime = drawPoisonTime();
    poison = false;
    wear();
}

void BossPlant::DeactivatePoison() {
    if (poisonAttack) poisonAttack->setActive(false);
}

void BossPlant::TakeDamageBite() { wear(); }

void BossPlant::ActivateLeaves() {
    if (leafAttack)
        leafAttack->StartSpawning();
    else
        eng::log::warn(gameObject().name + ": the carnivorous plant has no leaf spawner");
    // Charged even without a spawner, so the plant still wears itself down.
    wear();
}

}  // namespace game
