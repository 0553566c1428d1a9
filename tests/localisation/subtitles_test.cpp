// The intro's subtitles: in the saved language once one is chosen, before that in the device's when it
// is one of the game's, otherwise none; each line for its time, the last one kept.

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/subtitles.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <gtest/gtest.h>

namespace {

class IntroSubtitles : public statetest::StateFixture {
protected:
    eng::Text* label = nullptr;
    game::Subtitles& make(const char* device) {
        eng::Object& o = world->create("Subtitles");
        label = &o.add<eng::Text>();
        // Differs from every text expected later, so the " " after one frame shows that the
        // component cleared the label.
        label->text = "as built";
        auto& s = o.add<game::Subtitles>();
        s.SubtitleTextMesh = label;
        s.initialTime = 0.5f;
        s.SubtitleTimers = {1, 2};
        s.English_Subtitles = {"one", "two"};
        s.Español_Subtitles = {"uno", "dos"};
        s.Frances_Subtitles = {"un", "deux"};
        s.deviceLanguage = [device] { return std::string(device); };
        return s;
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 0.6 s is 36 frames, even if the product comes
        // out just below 36.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(IntroSubtitles, FollowTheChosenLanguageOrBeforeAnyChoiceTheDevices) {
    struct Case {
        const char* what;
        bool chosen;
        int language;
        const char* device;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Spanish chosen, on an English device", true, 1, "en", "uno", "dos"},
        {"French chosen", true, 2, "", "un", "deux"},
        {"nothing chosen, a French device", false, 0, "fr", "un", "deux"},
        {"nothing chosen, a German device", false, 0, "", " ", " "},
        {"a saved number that is no language", true, 7, "en", " ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameStats& stats = createState();
        stats.languageselected = c.chosen;
        stats.LanguageSelect = c.language;
        make(c.device);
        world->frame(1.0 / 60);
        EXPECT_EQ(label->text, " ");
        // About 0.62 s in, just past the initial 0.5 s; one second later the first line's time of
        // 1 s is over too.
        seconds(0.6);
        EXPECT_EQ(label->text, c.first);
        seconds(1.0);
        EXPECT_EQ(label->text, c.second);
        seconds(5);
        EXPECT_EQ(label->text, c.second);  // the last line stays
        // Label and state both go, so the next case starts with its own.
        world->destroy(label->gameObject());
        world->destroy(stats.gameObject());
        world->frame(1.0 / 60);
    }
}

TEST_F(IntroSubtitles, RunInRealTimeWhileTheGameIsFrozen) {
    createState().languageselected = true;
    make("en");
    // Game time stands still from here, so the line can only appear by real time.
    world->clock().timeScale = 0;
    seconds(0.6);
    EXPECT_EQ(label->text, "one");
}
