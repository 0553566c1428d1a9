#pragma once
// A level scene in miniature for the stage controller: the state object, the character, the HUD's
// timer slider, the spawners, the end house's spawner and LevelLoaderGame, with "Store" and
// "Main Menu" as empty scenes to load. Frames are a fixed 60 per second.

#include "engine/core/object.hpp"
#include "engine/ui/slider.hpp"
#include "game/flow/house_spawner.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <functional>
#include <optional>

namespace flowtest {

inline constexpr double kFrame = 1.0 / 60.0;

class StageFixture : public statetest::StateFixture {
protected:
    game::GameStats* stats = nullptr;
    game::character* cha = nullptr;
    game::LevelLoaderGame* loader = nullptr;
    game::HouseSpawner* houseSpawner = nullptr;
    eng::Slider* timer = nullptr;
    eng::Object* spawners[4] = {};
    eng::Object* handSpawner = nullptr;
    // Set before startStage: the scene's GameManager says this is the final battle.
    bool finalBoss = false;

    void SetUp() override;

    // The run as it stands when the level scene loads: set stats' fields in `run` first.
    void startStage(int level, int stage, const std::function<void(game::GameStats&)>& run = {});

    void frames(int n);
    // Frames until the stage clock (levelcountdown) reaches t, or `limit` frames have run.
    void runUntilCountdown(float t, int limit = 100000);
    // The save file as written last, read back.
    std::optional<game::SaveRecord> savedFile();
    bool storeRequested() const;
    eng::Object* house() const;
};

}  // namespace flowtest
