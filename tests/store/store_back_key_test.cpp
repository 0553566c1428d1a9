// The back key in the store between stages: it closes the panel on top, one at a time, and on the
// store itself asks before leaving for the main menu, as the main menu button does.

#include "store/store_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::GameStats;

constexpr const char* kQuestion = "UI/Leave Question";
constexpr const char* kSettings = "UI/Settings Panel";

class StoreBack : public storetest::StoreFixture {
protected:
    void back() {
        world->input().push(eng::ActionEvent{eng::InputAction::Back, true});
        world->input().push(eng::ActionEvent{eng::InputAction::Back, false});
        frames(3);
    }
};

}  // namespace

TEST_F(StoreBack, BackClosesThePanelOnTopThenAsksBeforeLeaving) {
    openStore([](GameStats& st) { afterStage(st, 1, 1); });
    showPowers();
    openOffer("Light Offer 1");
    tap("UI/Store/Settings");
    ASSERT_TRUE(shown(kSettings));
    ASSERT_TRUE(shown(storetest::kDisplay));
    struct Step {
        bool settings, details, question;
    } steps[] = {{false, true, false}, {false, false, false}, {false, false, true}, {false, false, false}};
    for (const Step& s : steps) {
        back();
        EXPECT_EQ(shown(kSettings), s.settings);
        EXPECT_EQ(shown(storetest::kDisplay), s.details);
        EXPECT_EQ(shown(kQuestion), s.question);
    }
    EXPECT_TRUE(runUntilScene("Store", 0.1)) << "no back ever leaves the store by itself";
}
