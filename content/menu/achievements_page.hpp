#pragma once
// The achievements page, a window over the main menu: the fifteen achievements in a grid, each locked
// until earned, and beside them the one chosen with its picture, name and description. The page earns
// what lasting progress has reached only while it is open.
//
// Paths scripts tap, below "UI/":
//   Main Menu/Achievements                          opens the page
//   Achievements/Frame/Grid/Achievement 1 .. 15     shows one achievement's details
//   Achievements/Frame/Back                         closes it

#include "engine/core/ref.hpp"

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageManager;
}  // namespace game

namespace content {

void buildAchievementsPage(eng::Object& canvas, eng::Button& open, game::LanguageManager& language,
                           eng::Ref<game::AudioManager> audio);

}  // namespace content
