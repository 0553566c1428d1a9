#include "game/spawning/enemy_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "game/core/tags.hpp"

namespace game {

void EnemySpawner::drawNext() {
    spawnTime = world().random().range(kMinWait, kMaxWait);
    enemyType = enemyName.empty() ? 0 : world().random().range(0, static_cast<int>(enemyName.size()) - 1);
}

void EnemySpawner::prepare() { onCreate(); }

void EnemySpawner::onCreate() {
    // One group is out at a time; made now, none is built during play, and its place in the container
    // is there before it comes.
    groups_.prewarm(world(), enemyName, 1);
    if (eng::Object* container = enemyContainer.get()) container->reserveChildren(container->childCount() + 1);
}

void EnemySpawner::onStart() {
    drawNext();
    if (!enemyContainer) eng::log::warn(gameObject().name + " has no enemy container: its first group is its last");
    Cha = world().findComponent<character>();
    if (GameStats* stats = GameStats::stats.get()) stats->bossDead = false;
}

void EnemySpawner::update() {
    eng::Object* container = enemyContainer.get();
    if (container && container->childCount() == 0 && enemies) {
        drawNext();
        enemy = false;
        enemies = false;
    }
    if (!enemy) spawnTime -= time().deltaTime();
    if (spawnTime <= 0 && !enemy) {
        enemyCount = 1;
        // An unknown name was logged when the list was read; the empty container then starts the next wait.
        if (const eng::Template* group = groups_.at(world(), enemyName, static_cast<size_t>(enemyType)))
            world().instantiate(*group, gameObject().position(), {}, container);
        enemies = true;
        enemy = true;
    }
}

EnemySpawner* spawnerForHeight(const eng::World& world, float y) {
    std::string_view name;
    if (y > 0)
        name = tags::kSpawnerUp;
    else if (y < 0)
        name = tags::kSpawnerDown;
    else
        return nullptr;
    eng::Object* o = world.find(name);
    return o ? o->get<EnemySpawner>() : nullptr;
}

}  // namespace game
