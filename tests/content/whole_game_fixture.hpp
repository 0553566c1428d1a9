#pragma once
// The game as the program builds it — every engine layer, every scene and template, the surviving state
// object saving into a fresh folder — drawing into the null backend, stepped at a fixed 1/60 s.

#include "content/content.hpp"
#include "engine/core/input_script.hpp"
#include "engine/render/null_render_backend.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace testing_support {

class WholeGame : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // Runs frames until `seconds` of real time have passed or `until` holds, playing the script.
    void run(double seconds, const std::function<bool()>& until = {});
    void play(const std::string& scriptText);
    // The saved JSON record, or "" when nothing was saved.
    std::string savedJson() const;

    std::string dataDir;
    std::unique_ptr<eng::NullRenderBackend> backend;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<content::Services> services;
    std::unique_ptr<eng::World> world;
    std::optional<eng::InputScript> script;
};

}  // namespace testing_support
