#pragma once
// "Store", between stages: the preview of the next stage (its number or the boss crest, and the level's
// name), continue and main-menu buttons, the curtain and the loading screen. The power shop and the
// store's other panels join it later.
//
// Paths scripts tap: "UI/Store/Continue", "UI/Store/Main Menu".

namespace eng {
class World;
}

namespace content {

void buildStore(eng::World& world);

}  // namespace content
