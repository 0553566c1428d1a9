#pragma once
// A world with a data folder of its own, and the first scene's state object in it.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/state/game_state.hpp"
#include "engine/core/storage.hpp"
#include "engine/core/world.hpp"

namespace statetest {

class StateFixture : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::World> world;

    void SetUp() override;
    void TearDown() override;

    // The state object as the first scene authors it; it loads the save at once.
    game::GameStats& createState(const std::string& name = "GameStats");
    // A new process: a fresh world over the same data folder, and its state object.
    game::GameStats& restart();
    void writeFile(const std::string& name, const std::string& bytes);
    std::string readFile(const std::string& name);
    bool fileExists(const std::string& name);
};

}  // namespace statetest
