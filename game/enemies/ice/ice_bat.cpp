/*
 * Drives a bat through three stages: a wait and flight to its perch, a cycle of aiming and diving,
 * and a timed death. The dive itself is moved by LineTrip, which works directly on the bat's
 * attack, GoBack and lerpPct, so those fields are the whole state of a trip. Death is checked at
 * the end of the update, and a sequence then finishes it over several frames.
 */
#include "game/enemies/ice/ice_bat.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/names.hpp"
#include "game/enemies/ice/line_trip.hpp"
#include "game/enemies/ice/names.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void IceBat::onCreate() {
    health = gameObject().get<EnemyHealth>();
    anim = gameObject().getInChildren<eng::Animator>(true);
}

void IceBat::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    if (eng::Object* player = world().findWithTag(tags::kPlayer)) Cha = player->get<character>();
    if (EnemyHealth* h = health.get())
        h->maxHealth = kFullHealth;
    else
        eng::log::warn(gameObject().name + " has no EnemyHealth");
    spawnTime = world().random().range(kAppearMin, kAppearMax);
    attackTime = world().random().range(kAttackMin, kAttackMax);
}

// Until it has stood on its perch once, the bat does nothing else.
bool IceBat::flyToPerch(float dt) {
    // Without a perch the bat counts as arrived at once and starts its cycle where it is.
    eng::Object* perch = StartPos.get();
    if (!perch) return true;
    eng::Object& self = gameObject();
    eng::Vec3 goal = perch->position();
    goal.z = 0;
    self.setPosition(eng::math::moveTowards(self.position(), goal, kPerchSpeed * dt));
    return eng::Vec3::approx(self.position(), goal);
}

void IceBat::aim() {
    eng::Object* marker = EndMarker.get();
    const character* cha = Cha.get();
    if (!marker || !cha) return;
    const eng::Vec3 at = cha->gameObject().position();
    // In the same world the marker sits on the character. Otherwise it takes only the character's
    // x: a bat at y 3 and a character at (5, -2) put it at (5, 3, 0).
    if (batTop == cha->top)
        marker->setPosition(at);
    else
        marker->setPosition({at.x, gameObject().position().y, 0});
}

void IceBat::update() {
    const float dt = time().deltaTime();
    spawnTime -= dt;
    if (!spawned) {
        // The test order matters: the flight takes a step only once the wait is over. Returning
        // here also holds back the countdown, the aiming and the death check.
        if (spawnTime > 0 || !flyToPerch(dt)) return;
        spawned = true;
    }
    // With no character found the countdown stands still, so no dive begins.
    if (Cha && !attack) attackTime -= dt;
    if (attackTime <= 0) {
        attackTime = world().random().range(kAttackMin, kAttackMax);
        attack = true;
    } else if (!attack && !GoBack) {
        // The marker moves only between trips; moving it during one would bend the line, since
        // both ends are read again at each step.
        aim();
    }
    LineTrip dive{attack, GoBack, lerpPct, StartPos, EndMarker};
    // True once per trip, at the turn, so each dive is paid for once. At the default speeds the
    // step is 1.5 * dt, so one way takes about 0.67 s, well inside the shortest countdown of 1.2
    // s.
    if (dive.advance(gameObject(), speed * Acceleration * dt))
        if (EnemyHealth* h = health.get()) h->TakeDamage(kDiveWear);
    if (const eng::Object* root = gameObject().parent()) batTop = root->position().y <= 0;

    const GameStats* stats = GameStats::stats.get();
    const EnemyHealth* h = health.get();
    if ((h && h->health <= 0) || (stats && stats->spawnHouse)) {
        // The condition stays true while the bat crumbles; dying_ keeps a second Die from
        // starting.
        if (!dying_) {
            dying_ = true;
            startSequence(Die());
        }
        if (h && h->Hit) countKill();
    }
}

eng::Sequence IceBat::Die() {
    if (eng::Animator* a = anim.get()) a->setTrigger(enemy_names::kDieTrigger);
    AudioManager::PlayIn(world(), ice_names::kBatCrumbleSound);
    co_await eng::WaitSeconds{kDieSeconds};
    if (health && health->CanSpawnHeal) dropHeal(myObjectPooler.get(), HealTokenTag, gameObject().position());
    world().destroy(gameObject().parent() ? *gameObject().parent() : gameObject());
}

}  // namespace game
