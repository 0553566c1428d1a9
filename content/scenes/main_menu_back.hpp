#pragma once
// What back does on each of the main menu's pages: the sliding pages slide back, the windows close,
// the first-start language prompt waits for its answer, and from the first page it asks before the
// game ends. Every window with a back button at the foot of its frame (makeMenuWindow's) is found by
// itself, so a new window needs no line here.

namespace eng {
class BackNavigation;
class Object;
class World;
}  // namespace eng

namespace content {

void wireMainMenuBack(eng::World& world, eng::Object& canvas, eng::BackNavigation& back);

}  // namespace content
