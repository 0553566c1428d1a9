#pragma once
// The game's own scene chain in a test world: every engine layer over a null renderer, the scenes
// registered as the program registers them, and a data folder of the test's own. Frames are a fixed
// 60 per second; scene changes happen in them as in the game.

#include "content/content.hpp"
#include "engine/render/null_render_backend.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_record.hpp"
#include "state/state_fixture.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Button;
}

namespace flowtest {

// The helpers are public so that tables of cases can hold steps that use them.
class SceneChainFixture : public statetest::StateFixture {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    eng::NullRenderBackend backend;
    std::optional<content::Services> services;
    // --test-option values the program would be given (set before SetUp, e.g. in a constructor).
    std::vector<std::string> testFlags;

    void SetUp() override;
    void TearDown() override;


    // The intro loads the save of the data folder; `run` then sets the state and it is saved, as a
    // earlier session would have left it; then the scene opens.
    game::GameStats& openWithSave(std::string_view scene, const std::function<void(game::GameStats&)>& run = {});
    game::GameStats& stats() const;

    void frames(int n);
    // Frames until the scene is active (or `seconds` have passed); whether it became active.
    bool runUntilScene(std::string_view scene, double seconds = 5);
    // Presses the control at the path as a finger would (its click listeners run).
    void tap(std::string_view path);
    bool shown(std::string_view path) const;
    std::optional<game::SaveRecord> savedFile();
    eng::World& liveWorld() { return *world; }
};

}  // namespace flowtest
