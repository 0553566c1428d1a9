/*
 * Creates the house at the spot that matches the character's world at the moment of the call. A
 * missing character counts as the normal world.
 */
#include "game/flow/house_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void HouseSpawner::onStart() {
    if (!cha) cha = world().findComponent<character>();
    spawn1 = gameObject().child(0);
    spawn2 = gameObject().child(1);
}

eng::Object* HouseSpawner::spawnhouse() {
    // Set before the template check, so the flag is raised even when no house can be made.
    if (GameStats* stats = GameStats::stats.get()) stats->spawnHouse = true;
    if (!housePrefab) {
        eng::log::error("HouseSpawner: no house template, the stage ends without its house");
        return nullptr;
    }
    const bool mirrored = cha && cha->top;
    const eng::Ref<eng::Object>& spot = mirrored ? spawn2 : spawn1;
    // Without a spot the house appears at the spawner itself.
    eng::Vec3 at = spot ? spot->position() : gameObject().position();
    eng::Object& house = world().instantiate(*housePrefab, at);
    if (mirrored)
        if (auto* image = house.getInChildren<eng::SpriteRenderer>(true)) image->flipY = true;
    return &house;
}

}  // namespace game
