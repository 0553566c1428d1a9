#pragma once
// The pieces every menu scene shares: the Library painted behind it, the curtain that closes when the
// scene is left, the loading screen with its gauge, and the menu's named sounds and music.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <initializer_list>
#include <span>
#include <string>

namespace eng {
class Slider;
class World;
}  // namespace eng

namespace game {
class AudioManager;
}

namespace content {

// The Library's three painted layers filling the canvas, tinted (warm for the menu, cold for the store).
void buildMenuBackdrop(eng::Object& canvas, eng::Color tint);

// Two doors that slide shut from the screen's sides when the object is switched on (real time), and
// take every touch once shut. Starts switched off.
eng::Object& buildTransitionCurtain(eng::Object& canvas, const std::string& name = "Transition");

struct LoadingScreen {
    eng::Object* screen = nullptr;  // starts switched off
    eng::Slider* slider = nullptr;  // 0..1; the winged bunny rides the end of its fill
};
// Above everything else on the canvas: build it last.
LoadingScreen buildLoadingScreen(eng::Object& canvas);

// A scene's sound list: its music file under the name the manager starts with, looping, and the
// given sound names (assets/sounds/<name>.wav).
game::AudioManager& buildSceneAudio(eng::World& world, const std::string& musicFile, std::span<const char* const> sounds);
// The menu scenes' list: the menu music and the given sounds.
inline game::AudioManager& buildMenuAudio(eng::World& world, std::initializer_list<const char*> sounds) {
    return buildSceneAudio(world, "MenuMusic", std::span<const char* const>(sounds.begin(), sounds.size()));
}

// Bobs an object up and down by `height` layout pixels forever (a UI element's idle life).
void addBob(eng::Object& o, float height, float period);
// Swells an object to `scale` and back forever.
void addPulse(eng::Object& o, float scale, float period);

}  // namespace content
