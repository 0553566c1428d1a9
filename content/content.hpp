#pragma once
// Everything authored, registered into a world: the engine layers a scene expects, the scenes in
// their build order and the templates reachable by resource path.

#include "engine/core/input_recorder.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/storage.hpp"
#include "engine/core/world.hpp"

#include <string>
#include <vector>

namespace eng {
class Platform;
class RenderBackend;
}  // namespace eng

namespace content {

// What the running program lends the content: where to draw and where to save.
struct Services {
    eng::RenderBackend& render;
    eng::Storage& storage;
    std::string assetDir;
    bool silent = false;  // no sound device (headless)
    std::vector<std::string> testFlags;  // --test-option values (e.g. "immortal")
    bool hasFlag(const std::string& flag) const;
};

// Adds the engine's systems to the world, in the order the frame calls them.
void installEngineLayers(eng::World& world, Services& services);
// Registers every scene and every resource template, once at start-up: nothing registers a template
// as a side effect of building a level or filling a pool.
void registerContent(eng::World& world, Services& services);
// Where a UI control named by its hierarchy path is on the canvas (for scripted input).
eng::InputScript::Locator controlLocator(eng::World& world);
// The control a touch lands on, named for a recording of the session: its hierarchy path, "" when it is the
// control under the keyboard's spot (the screen's hold), InputRecorder::kNothing when nothing takes it.
eng::InputRecorder::Namer controlNamer(eng::World& world);

// A run that starts past the intro (--scene) gets the surviving state object the intro would have made,
// loaded from the save as usual.
void ensureGameState(eng::World& world, Services& services);

// The scene a bare start opens: the first of the build.
inline constexpr int kFirstScene = 0;

}  // namespace content
