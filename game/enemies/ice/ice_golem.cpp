/*
 * Adds boulders to the common enemy life cycle. The golem never moves them itself: it sets flags
 * on them when it appears, attacks, weakens or dies, and each boulder acts on those flags in its
 * own update. The one thing it reads back is GoBack, to hold a throw while a boulder is returning.
 */
#include "game/enemies/ice/ice_golem.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/ice/ice_golem_boulder.hpp"
#include "game/enemies/ice/names.hpp"

namespace game {

namespace {

void orderToBreak(eng::Ref<IceGolemBoulder>& boulder) {
    if (IceGolemBoulder* b = boulder.get()) b->BreakBoulder = true;
}

}  // namespace

std::string_view IceGolem::spawnSound() const { return ice_names::kGolemSpawnSound; }
std::string_view IceGolem::deathSound() const { return ice_names::kGolemDeathSound; }

void IceGolem::registerEvents(eng::Animator& a) {
    a.registerEvent(ice_names::kThrowBouldersEvent, *this, [this] { ThrowBoulders(); });
}

void IceGolem::appeared() {
    for (auto* b : {&Boulder1, &Boulder2, &Boulder3})
        if (IceGolemBoulder* boulder = b->get()) boulder->spawnboulder = true;
}

void IceGolem::dying() { orderToBreak(Boulder2); }

void IceGolem::update() {
    EnemyBehaviour::update();
    const EnemyHealth* h = health.get();
    if (!h) return;
    // Of 60 health the first boulder goes at 40 and the third at 20. The order is repeated every
    // frame below the mark, which only sets the same flag again, and a boulder already gone is
    // skipped.
    if (h->health <= h->maxHealth * 2 / 3) orderToBreak(Boulder1);
    if (h->health <= h->maxHealth / 3) orderToBreak(Boulder3);
}

void IceGolem::Attack() {
    if (EnemyHealth* h = health.get()) h->TakeDamage(kWear);
}

void IceGolem::ThrowBoulders() {
    // All three are checked before any is thrown, so they leave together or not at all.
    for (auto* b : {&Boulder1, &Boulder2, &Boulder3})
        if (const IceGolemBoulder* boulder = b->get(); boulder && boulder->GoBack) return;
    AudioManager::PlayIn(world(), ice_names::kGolemAttackSound);
    for (auto* b : {&Boulder1, &Boulder2, &Boulder3})
        if (IceGolemBoulder* boulder = b->get()) boulder->attack = true;
}

void IceGolem::removeFromStage() {
    world().destroy(gameObject().parent() ? *gameObject().parent() : gameObject());
}

}  // namespace game
