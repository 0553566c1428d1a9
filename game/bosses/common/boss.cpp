/*
 * Gives bosses their common set-up, death check and changes of side. setUpBoss has to run first,
 * since it fills missing links, resets health and death flags and registers the collider events.
 * checkDeath can then be called every frame, and the free functions at the end find the character
 * and move a boss to its side or trigger the despawn that precedes this.
 */
#include "game/bosses/common/boss.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/common/names.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

namespace game {

// A boss without EnemyHealth counts as alive, so checkDeath never reports its death.
bool Boss::alive() const { return !health || health->health > 0; }

void Boss::setUpBoss(float fullHealth) {
    if (!health) health = gameObject().get<EnemyHealth>();
    if (!anim) anim = gameObject().get<eng::Animator>();
    if (!bossCollider) bossCollider = gameObject().get<eng::Collider>();
    if (health) {
        health->isBoss = true;
        // Replaces any authored values, so the caller's number decides the boss's health.
        health->maxHealth = fullHealth;
        health->health = fullHealth;
    } else {
        eng::log::warn(gameObject().name + " has no EnemyHealth");
    }
    if (!Cha)
        if (eng::Object* player = world().findWithTag(tags::kPlayer)) Cha = player->get<character>();
    BossDead = false;
    if (GameStats* stats = GameStats::stats.get()) stats->bossDead = false;
    if (anim) {
        anim->registerEvent(boss_names::kDeactivateColliderEvent, *this, [this] { DeactivateCollider(); });
        anim->registerEvent(boss_names::kActivateColliderEvent, *this, [this] { ActivateCollider(); });
    }
}

// Despite the name, the flag is true at or below height 0. That fits followCharacterSide, which
// sends a boss without the flag to heights.lower when chaTop is set.
void Boss::updateWorldFlag(const eng::Object& mover) { bossTop = mover.position().y <= 0; }

bool Boss::checkDeath(std::string_view deathTrigger) {
    // After the one true result, calls return false until setUpBoss clears BossDead.
    if (BossDead || alive()) return false;
    if (anim) anim->setTrigger(deathTrigger);
    BossDead = true;
    if (GameStats* stats = GameStats::stats.get()) stats->bossDead = true;
    return true;
}

void Boss::showBody(bool on) {
    if (bossCollider) bossCollider->setEnabled(on);
    for (auto& part : healthBar)
        if (part) part->setActive(on);
}

void followCharacterSide(eng::Object& mover, bool chaTop, bool bossTop, const SideHeights& heights,
                         eng::Animator& anim) {
    const eng::Vec3 p = mover.position();
    if (chaTop && !bossTop) {
        if (heights.turnOver) mover.setRotation(eng::Quat::euler(180, 0, 0));
        mover.setPosition({p.x, heights.lower, p.z});
    } else if (!chaTop && bossTop) {
        if (heights.turnOver) mover.setRotation(eng::Quat{});
        mover.setPosition({p.x, heights.upper, p.z});
    }
    // Cleared whether or not the boss moved, so leaveForCharacterSide refuses until the flag is
    // set again.
    anim.setBool(boss_names::kHasAttackedOnce, false);
}

character* characterOf(eng::Animator& animator, eng::Ref<character>& link) {
    // The caller keeps the link, so the search by tag stops once a character is found.
    if (!link)
        if (eng::Object* player = animator.world().findWithTag(tags::kPlayer)) link = player->get<character>();
    return link.get();
}

bool leaveForCharacterSide(bool chaTop, bool bossTop, eng::Animator& anim) {
    if (bossTop == chaTop || !anim.getBool(boss_names::kHasAttackedOnce)) return false;
    anim.setTrigger(boss_names::kDespawnTrigger);
    return true;
}

}  // namespace game
