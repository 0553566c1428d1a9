/*
 * Drives the fight from two countdowns that update lowers: attackTime paces his actions, and
 * invokeTime, once run out, turns the next action into a summoning. A fire ball goes through the
 * animator: update sets the trigger and the attack flag, then the clip's event calls Attack, which
 * shoots, redraws the pause and clears the flag. A summoning goes from update through Invoke to
 * the InvokeTime sequence, which clears the flag instead. The two trolls are taken from the pool
 * in onStart and switched on again for later summonings rather than spawned anew.
 */
#include "game/bosses/mage_goblin/mage_goblin.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/mage_goblin/names.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/troll_goblin.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/pooled_object.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// Looks through the object's own components first, then each child's subtree in order; returns the
// first match, or null when the whole tree has none.
IPooledObject* pooledIn(eng::Object& o) {
    for (const auto& c : o.components())
        if (auto* p = dynamic_cast<IPooledObject*>(c.get())) return p;
    for (eng::Object* child : o.children())
        if (IPooledObject* p = pooledIn(*child)) return p;
    return nullptr;
}

}  // namespace

float MageGoblin::drawAttackTime(float min, float max) { return world().random().range(min, max); }
float MageGoblin::drawInvokeTime() { return world().random().range(8.0f, 15.0f); }

void MageGoblin::onCreate() {
    myObjectPooler = ObjectPooler::Instance;
    if (!container) container = gameObject().parent() ? gameObject().parent() : &gameObject();
    setUpBoss(static_cast<float>(myHealth));
    attackTime = drawAttackTime(3, 4);
    invokeTime = drawInvokeTime();
    updateWorldFlag(*container);
    hangInWorld();
    if (anim)
        anim->registerEvent(mage_goblin_names::kAttackEvent, *this, [this] { Attack(); });
}

// The stage creates the boss while it starts, before the pool is filled: the trolls are taken once
// the pool has its copies, at the mage's own start.
void MageGoblin::onStart() {
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    takeTrolls();
}

// A slot that already holds a troll is kept, so a second call takes nothing new for it. With the
// mage at x = 10 both trolls wait at x = 10 - 6.2 = 3.8.
void MageGoblin::takeTrolls() {
    const float x = gameObject().position().x;
    if (!troll1Object) troll1Object = takeTroll(troll1Cs, 1, {x - kTrollsBehind, kUpperTrollHeight, 0});
    if (!troll2Object) {
        troll2Object = takeTroll(troll2Cs, 2, {x - kTrollsBehind, kTakenTroll2Height, 0});
        if (troll2Object) troll2Object->setLocalScale({1, -1, 0});  // turned upside down
    }
}

// A pool without trolls makes a fight without them: nothing is taken, and the summonings call none.
eng::Object* MageGoblin::takeTroll(eng::Ref<trollGoblin>& cs, int id, eng::Vec3 at) {
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return nullptr;
    eng::Object* troll = pool->SpawnFromPool(TrollGoblinTag, gameObject().position(), {});
    if (!troll) return nullptr;
    // Put away at once: summon skips a root that is still active, so a troll left on here could
    // not be called in.
    troll->setActive(false);
    troll->setPosition(at);
    cs = troll->getInChildren<trollGoblin>(true);
    if (trollGoblin* t = cs.get()) t->TrollId = id;
    return troll;
}

bool MageGoblin::trollAlive(const eng::Ref<trollGoblin>& cs) const { return cs && cs->Alive; }

void MageGoblin::update() {
    const float dt = time().deltaTime();
    // While a troll lives the countdown holds its value rather than starting over. If it runs out
    // with 1.2 s of attackTime left, the summoning starts 1.2 s later, in place of a fire ball.
    if (!trollAlive(troll1Cs) && !trollAlive(troll2Cs)) invokeTime -= dt;
    if (invokeTime <= 0) invoke = true;
    attackTime -= dt;
    // attackTime stays at or below zero until Attack redraws it, so without the attack flag the
    // trigger would be set again on every frame of the wait.
    if (attackTime <= 0 && !attack) {
        if (invoke) {
            if (anim) anim->setTrigger(mage_goblin_names::kInvokeTrigger);
            Invoke();
        } else if (anim) {
            anim->setTrigger(mage_goblin_names::kAttackTrigger);
        }
        // Must follow Invoke, which clears the flag itself; the other way round, a summoning would
        // not count as under way during its delay.
        attack = true;
    }
    if (!alive()) {
        if (anim) anim->setTrigger(boss_names::kDieTrigger);
        BossDead = true;
        if (GameStats* stats = GameStats::stats.get()) stats->bossDead = true;
    }
    if (container) updateWorldFlag(*container);
    hangInWorld();
}

// Below the line the world hangs upside down, and so does he: turned over, hanging up toward the line.
void MageGoblin::hangInWorld() {
    if (eng::SpriteRenderer* r = bodyRenderer.get()) r->flipY = bossTop;
    // When the mage is his own container there is no parent height to measure the drop from, and
    // writing it would overwrite his own height every frame.
    if (!container || container.get() == &gameObject()) return;
    eng::Vec3 p = gameObject().localPosition();
    p.y = bossTop ? dropTowardLine : -dropTowardLine;
    gameObject().setLocalPosition(p);
}

void MageGoblin::Invoke() {
    attackTime = drawAttackTime(3, 5);
    attack = false;
    invokeTime = drawInvokeTime();
    invoke = false;
    startSequence(InvokeTime());
}

eng::Sequence MageGoblin::InvokeTime() {
    co_await eng::WaitSeconds{kSummonDelay};
    const float x = gameObject().position().x;
    summon(troll1Object, troll1Cs, {x - kTrollsBehind, kUpperTrollHeight, 0});
    summon(troll2Object, troll2Cs, {x - kTrollsBehind, kLowerTrollHeight, 0});
    attack = false;
    // The price is paid even when no troll could be called in.
    if (health) health->TakeDamage(kSummonWear);
}

// Only a troll that is down comes back: one still fighting is left alone.
void MageGoblin::summon(eng::Ref<eng::Object>& troll, eng::Ref<trollGoblin>& cs, eng::Vec3 at) {
    eng::Object* root = troll.get();
    if (!root || root->activeSelf() || trollAlive(cs)) return;
    root->setActive(true);
    root->setPosition(at);
    if (IPooledObject* pooled = pooledIn(*root))
        pooled->OnObjectSpawn();
    else
        eng::log::info(std::string(mage_goblin_names::kNoTrollPooledLog));
}

void MageGoblin::Attack() {
    const eng::Vec3 at = gameObject().position();
    if (ObjectPooler* pool = myObjectPooler.get()) {
        if (eng::Object* shot = pool->SpawnFromPool(FireballTag, at, {}, true)) {
            if (auto* ball = shot->getInChildren<WyrmFireBall>()) ball->sourceTransform = &gameObject();
            shot->setPosition(at + kHandOffset);
        }
    }
    attackTime = drawAttackTime(3, 5);
    attack = false;
    if (anim) anim->setBool(boss_names::kHasAttackedOnce, true);
    if (health) health->TakeDamage(kFireBallWear);
}

}  // namespace game
