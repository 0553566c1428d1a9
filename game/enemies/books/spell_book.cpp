/*
 * Wraps the common enemy life cycle with what the books add: level numbers before the start, a
 * hurt flash before each update, and helpers for wear and shots.
 */
#include "game/enemies/books/spell_book.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void SpellBook::onStart() {
    const GameStats* stats = GameStats::stats.get();
    // Without stats the level counts as 1, and the books keep the numbers their constructors gave
    // them.
    applyLevelValues(stats ? stats->LevelIndicator : 1);
    EnemyBehaviour::onStart();
}

void SpellBook::update() {
    // Before the life cycle's step: the health component clears Hit later in this frame.
    const EnemyHealth* h = health.get();
    if (h && h->Hit)
        if (eng::Animator* a = anim.get()) a->setTrigger(kHurtTrigger);
    EnemyBehaviour::update();
}

void SpellBook::wear(float amount) {
    if (EnemyHealth* h = health.get()) h->TakeDamage(amount);
}

eng::Object* SpellBook::takeShot(std::string_view tag, bool toEveryChild) {
    ObjectPooler* pool = myObjectPooler.get();
    if (!pool) return nullptr;
    // Callers must check the result: it is also nullptr when there is no pooler.
    return pool->SpawnFromPool(tag, gameObject().position(), {}, true, toEveryChild);
}

}  // namespace game
