/*
 * Reports a group's size to its spawner at the start, then checks every frame whether the group is
 * empty.
 */
#include "game/spawning/enemy_group.hpp"

#include "engine/core/world.hpp"
#include "game/spawning/enemy_spawner.hpp"

namespace game {

void EnemyGroup::onStart() {
    // On the line itself the authored link stays.
    if (EnemySpawner* byHeight = spawnerForHeight(world(), gameObject().position().y)) enemySpawner = byHeight;
    // Overwrites the 1 that EnemySpawner::update sets before it creates a group.
    if (EnemySpawner* spawner = enemySpawner.get()) spawner->SetEnemyCount(myEnemyCount);
}

void EnemyGroup::update() { destroyWhenEmpty(gameObject()); }

bool destroyWhenEmpty(eng::Object& group) {
    if (group.childCount() != 0) return false;
    group.world().destroy(group);
    return true;
}

}  // namespace game
