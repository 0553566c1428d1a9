#pragma once
// The HUD every level scene shows, built on the root canvas "UI": hearts, the two mana bars with their
// drops, the two power buttons, coin and crystal counters, the stage timer, the rarity of the power in
// use, the silence and poison states, the pause button with its menu, the death screen, the loading
// screen and the end-of-stage curtain. Under it lies the whole-screen hold control.
//
// Paths code looks up: "UI/Pause Interface/Pause Button", "UI/HUD/PowersHud/Power/Power Light",
// "UI/HUD/PowersHud/Power/Power Dark".

#include "engine/core/object.hpp"

#include <memory>

namespace eng {
class AnimationGraph;
class Animator;
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {
class HoldButton;
}

namespace content {

// As many heart slots as the store lets a run buy up to.
inline constexpr int kMaxHeartIcons = 18;
inline constexpr int kHeartsPerRow = 9;
// The bunny's draw order: above the play's enemies, shots and attacks; what rides on it goes one above.
inline constexpr int kCharacterOrder = 18;
// The middle of the top band's free stretch, from the heart rows' right end to the counters, as an offset from
// the screen's middle in reference pixels: the stage timer, the boss bar and hints sit there.
inline constexpr float kTopBandCentre = 137;

// A heart icon's graph: the flag "Full" picks the full or the empty picture (the store's heart row too).
const std::shared_ptr<const eng::AnimationGraph>& heartGraph();

struct LevelHud {
    eng::Object* root = nullptr;  // "UI"
    eng::Object* hud = nullptr;   // "UI/HUD", faded in by UIManager
    eng::CanvasGroup* hudGroup = nullptr;
    game::HoldButton* holdArea = nullptr;  // the whole-screen rise
    eng::Object* hearts[kMaxHeartIcons] = {};
    eng::Object* manaBar = nullptr;  // tagged "ManaBar": both bars below it
    eng::Slider* lightMana = nullptr;
    eng::Slider* darkMana = nullptr;
    eng::Object* lightDrop = nullptr;
    eng::Object* darkDrop = nullptr;
    // The points left on each bar, and the glow under each drop that pulses while its bar pays.
    eng::Text* lightManaLabel = nullptr;
    eng::Text* darkManaLabel = nullptr;
    eng::Animator* lightDropCharge = nullptr;
    eng::Animator* darkDropCharge = nullptr;
    // The phoenix feather that flares up by the hearts when it brings the character back.
    eng::Object* fenixFeather = nullptr;
    eng::Object* powerLight = nullptr;
    eng::Object* powerDark = nullptr;
    // Each power button taps or holds by the power's id; only one of the two is on at a time.
    eng::Button* lightButton = nullptr;
    eng::Button* darkButton = nullptr;
    game::HoldButton* lightHold = nullptr;
    game::HoldButton* darkHold = nullptr;
    eng::Image* powerRarity = nullptr;
    eng::Text* coinCounter = nullptr;
    eng::Text* crystalCounter = nullptr;
    eng::Slider* timer = nullptr;
    eng::Object* progressBar = nullptr;
    eng::CanvasGroup* silenced = nullptr;
    eng::Object* chain1 = nullptr;
    eng::Object* chain2 = nullptr;
    eng::Object* poisonDrop = nullptr;
    eng::Button* pauseButton = nullptr;
    eng::Object* pauseMenu = nullptr;
    eng::Button* resumeButton = nullptr;
    eng::Button* pauseMainMenuButton = nullptr;
    eng::Slider* musicSlider = nullptr;
    eng::Slider* soundSlider = nullptr;
    eng::Object* deathScreen = nullptr;
    eng::Button* deathMainMenuButton = nullptr;
    eng::Object* loadingScreen = nullptr;
    eng::Slider* loadingSlider = nullptr;
    eng::Object* endLevelAnimation = nullptr;
};

LevelHud buildLevelHud(eng::World& world);

}  // namespace content
