#pragma once
// Build index 9, the credits, as a plain page for now: the title, a thank-you and the way back to the
// main menu (a button, or on its own after a while). The outro and the credit pages replace it later.
//
// Paths scripts tap: "UI/Credits/Main Menu".

namespace eng {
class World;
}

namespace content {

inline constexpr float kCreditsSeconds = 12.0f;

void buildCredits(eng::World& world);

}  // namespace content
