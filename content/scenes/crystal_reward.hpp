#pragma once
// The main menu's timed reward: the get-crystals button counts down the five hours and, once they have
// run out, opens the crystal offer ("UI/Crystal Reward": Watch, usable while an offer is loaded, and
// Back), whose reward window ("UI/Crystal Reward Collect/Frame/Collect") pays the crystals and starts
// the countdown again. The number of crystals is set here.

#include "engine/core/ref.hpp"

namespace eng {
class Button;
class Object;
class World;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageManager;
class OfflineTimer;
}  // namespace game

namespace content {

// `button` is the menu's get-crystals button; its caption shows the countdown.
game::OfflineTimer& buildCrystalReward(eng::World& world, eng::Object& canvas, eng::Button& button,
                                       game::LanguageManager& language, eng::Ref<game::AudioManager> audio);

}  // namespace content
