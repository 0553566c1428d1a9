/*
 * Levels the two heads to the lower health: 40 and 35 both become 35, so healing one head alone is
 * undone.
 */
#include "game/bosses/carnivorous_plant/plant_health.hpp"

#include "game/enemies/common/enemy_health.hpp"

namespace game {

void PlantHealth::fixedUpdate() {
    EnemyHealth* top = healthTop.get();
    EnemyHealth* bot = healthBot.get();
    if (!top || !bot) return;
    if (top->health < bot->health)
        bot->health = top->health;
    else if (top->health > bot->health)
        top->health = bot->health;
}

}  // namespace game
