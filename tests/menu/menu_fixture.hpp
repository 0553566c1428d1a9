#pragma once
// The main menu as the game builds it, opened over a state prepared by the test (past the first-start
// language prompt), with taps by hierarchy path and the save read back.

#include "support/game/game_world.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_json.hpp"
#include "support/log_capture.hpp"

#include <algorithm>

#include <functional>
#include <string>

namespace menutest {

inline long linesWith(const testing_support::LogCapture& log, std::string_view part) {
    const auto& lines = log.lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class MainMenu : public testing_support::WholeGame {
protected:
    void open(const std::function<void(game::GameStats&)>& prepare = {}) {
        content::ensureGameState(*world, *services);
        game::GameStats& s = stats();
        s.languageselected = true;
        if (prepare) prepare(s);
        ASSERT_TRUE(world->scenes().loadNow("Main Menu"));
        world->frame(kFrame);
    }
    game::GameStats& stats() { return *game::GameStats::stats; }
    // Taps a control and lets the menu settle (slides and fades included).
    void tap(const std::string& path, double settle = 0.8) {
        ASSERT_NE(world->findByPath(path), nullptr) << path;
        play(std::to_string(world->clock().realTime() + kFrame) + " tap " + path + "\n");
        run(settle);
    }
    bool shown(const std::string& path) {
        eng::Object* o = world->findByPath(path);
        return o && o->activeInHierarchy();
    }
    template <class T>
    T& component(const std::string& path) {
        eng::Object* o = world->findByPath(path);
        T* c = o ? o->get<T>() : nullptr;
        if (!c) throw std::runtime_error("no component at " + path);
        return *c;
    }
    template <class T>
    T& only() {
        T* c = world->findComponent<T>(true);
        if (!c) throw std::runtime_error("no such component in the menu");
        return *c;
    }
    game::SaveRecord saved() {
        auto read = game::readSaveJson(savedJson());
        EXPECT_TRUE(read.record) << "no readable save";
        return read.record ? *read.record : game::SaveRecord{};
    }
};

}  // namespace menutest
