/*
 * Runs the boss's attacks from three countdowns that update() lowers by the frame time while
 * BossDead is false. The fist and bat clocks act as soon as they run out. The lance clock only
 * sets an animator trigger, and the volley leaves when the clip calls Attack(). Each action draws
 * its own next random delay.
 */
#include "game/bosses/yeti/yeti.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/yeti/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"

namespace game {

void Yeti::onCreate() {
    myObjectPooler = ObjectPooler::Instance;
    if (!container) container = gameObject().parent() ? gameObject().parent() : &gameObject();
    AudioManager::PlayIn(world(), yeti_names::kSpawnSound);
    setUpBoss(static_cast<float>(myHealth));
    auto& random = world().random();
    attackTime = random.range(3.0f, 4.0f);
    punchTime = random.range(3.0f, 6.0f);
    batTime = random.range(3.0f, 6.0f);
    if (anim) anim->registerEvent(yeti_names::kAttackEvent, *this, [this] { Attack(); });
    batTemplate_ = world().templates().find(yeti_names::kIceBatPrefab);
    if (batTemplate_)
        world().prewarm(*batTemplate_, static_cast<int>(bats.size()));
    else
        eng::log::warn("no template " + std::string(yeti_names::kIceBatPrefab) + ": the Yeti keeps no bats");
}

void Yeti::update() {
    updateWorldFlag(gameObject());
    hangInWorld();
    // Once BossDead is set the clocks stand still. throwFist() and refillBats() leave theirs above
    // zero, so neither runs again.
    if (!BossDead) {
        const float dt = time().deltaTime();
        attackTime -= dt;
        punchTime -= dt;
        batTime -= dt;
    }
    // The flag attack holds from the trigger until Attack() clears it; without it, the expired
    // clock would repeat the sound and the trigger every frame.
    if (attackTime <= 0 && !attack) {
        AudioManager::PlayIn(world(), yeti_names::kAttackSound);
        if (anim) anim->setTrigger(yeti_names::kAttackTrigger);
        attack = true;
    }
    if (punchTime <= 0) throwFist();
    if (batTime <= 0) refillBats();
    if (checkDeath(boss_names::kDieTrigger)) AudioManager::PlayIn(world(), yeti_names::kDeathSound);
}

// The body's heights keep it far from the line in both worlds; what is seen and hit of it hangs nearer.
void Yeti::hangInWorld() {
    const float toward = bossTop ? dropTowardLine : -dropTowardLine;
    if (eng::SpriteRenderer* r = bodyRenderer.get()) {
        r->flipY = bossTop;
        // The pivot is a fraction of the picture's height, so the drop is divided by it: a toward
        // of 2 on a height of 8 gives 0.25. The check avoids dividing by zero.
        if (r->size.y > 0) r->pivot.y = 0.5f - toward / r->size.y;
    }
    if (eng::Collider* c = bossCollider.get()) c->offset.y = toward;
}

void Yeti::throwFist() {
    if (ObjectPooler* pool = myObjectPooler.get()) pool->SpawnFromPool(IcePunchTag, gameObject().position(), {});
    // The wear and the new delay apply even when the pool hands out nothing.
    if (health) health->TakeDamage(kWear);
    punchTime = world().random().range(5.0f, 7.0f);
}

void Yeti::refillBats() {
    eng::Object* root = container.get();
    if (batTemplate_ && root) {
        for (size_t i = 0; i < bats.size(); ++i) {
            // Only empty slots are filled, each at its own place in kBatSlots: with bats 0 and 2
            // alive, 1 and 3 are made.
            if (bats[i]) continue;
            eng::Object& bat = world().instantiate(*batTemplate_, {}, {}, root);
            bat.setLocalPosition(kBatSlots[i]);
            bats[i] = &bat;
        }
    }
    batTime = world().random().range(4.0f, 7.0f);
}

void Yeti::Attack() {
    const eng::Vec3 at = gameObject().position();
    // The pool notifies the volley at the body's position; the offset is added only afterwards.
    if (ObjectPooler* pool = myObjectPooler.get())
        if (eng::Object* volley = pool->SpawnFromPool(IceLanceTag, at, {}))
            volley->setPosition({at.x + kVolleyOffset.x, at.y + kVolleyOffset.y, at.z});
    attackTime = world().random().range(2.0f, 3.0f);
    attack = false;
    if (anim) anim->setBool(boss_names::kHasAttackedOnce, true);
    if (health) health->TakeDamage(kWear);
}

}  // namespace game
