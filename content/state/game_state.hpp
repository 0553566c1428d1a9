#pragma once
// The state object of the first scene: GameStats with the values of a first start and its
// DataManager, saving in the given storage (the app's private data folder).

#include "engine/core/object.hpp"
#include "engine/core/storage.hpp"
#include "game/state/game_stats.hpp"

namespace content {

// The values a new player starts with, before any save is loaded.
void applyFirstStartValues(game::GameStats& stats);

// Adds DataManager, the player's settings and GameStats to object; GameStats loads the save when the
// object comes alive, the settings their own file.
game::GameStats& addGameState(eng::Object& object, eng::Storage& storage);

}  // namespace content
