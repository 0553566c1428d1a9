#pragma once
// Creates one pickup group at a time from "Prefabs/" + TokenName[TokenType]. The group's coins and
// crystals set the count when they start: a count of 0 lets the next group come 3 to 6 s later; a
// positive one keeps it at one group.

#include "game/spawning/timed_template_spawner.hpp"

namespace game {

class TokenSpawner : public TimedTemplateSpawner {};

}  // namespace game
