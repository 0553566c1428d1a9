#pragma once
// What the character shows while it casts: the light and dark beams with their start and end
// sparkles and their loop sound, and the kick's burst.

namespace eng {
class World;
}

namespace game {
class character;
}

namespace content {

// Made as children of the character's object and linked to its fields; called while the level is built.
void addCastingVisuals(eng::World& world, game::character& cha);

}  // namespace content
