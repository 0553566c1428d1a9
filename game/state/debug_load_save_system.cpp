/*
 * Copies the load result into a text label once, at start, so later changes of debugLoad do not
 * show.
 */
#include "game/state/debug_load_save_system.hpp"

#include "engine/core/object.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void debugLoadSaveSystem::onStart() {
    if (!label) label = gameObject().get<eng::Text>();
    if (label && GameStats::stats) label->text = GameStats::stats->debugLoad;
}

}  // namespace game
