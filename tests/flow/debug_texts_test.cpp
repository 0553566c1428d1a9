/*
 * Checks the text that DebugTexts writes into four labels from the two powers in GameStats and
 * from the costs held by a ManaHandle. SetUp puts the fixture's own powers into the state, build()
 * makes the scene and runs one frame, and the tests then read the labels. Whether build() adds the
 * ManaHandle decides if the cost labels are written at all.
 */
#include "game/flow/debug_texts.hpp"

#include "engine/ui/text.hpp"
#include "game/player/mana_handle.hpp"
#include "game/core/power.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct DebugReadout : statetest::StateFixture {
    game::GameStats* stats = nullptr;
    game::Power light, dark;
    game::DebugTexts* texts = nullptr;
    eng::Text* labels[4] = {};

    void SetUp() override {
        StateFixture::SetUp();
        stats = &createState();
        light.id = 14;
        light.name = "Golden Carrot";
        light.mana = 7.5f;
        dark.id = 44;
        dark.name = "Shadow Kick";
        dark.mana = 12;
        stats->powerLight = &light;
        stats->powerDark = &dark;
    }
    // The state points at powers that are members of this fixture, so the pointers are cleared
    // before the base class tears down. The check covers a state object that is already gone.
    void TearDown() override {
        if (game::GameStats::stats) stats->powerLight = stats->powerDark = nullptr;
        StateFixture::TearDown();
    }
    void build(bool withMana) {
        if (withMana) {
            // Its start-up takes the costs from the run's powers.
            world->create("ManaBar").add<game::ManaHandle>();
        }
        auto& o = world->create("Debug");
        for (auto*& label : labels) {
            label = &world->create("Label", &o).add<eng::Text>();
            // A known starting text lets a test tell a label that was left alone from one that was
            // written.
            label->text = "as authored";
        }
        texts = &o.add<game::DebugTexts>();
        texts->PowerDarkText = labels[0];
        texts->PowerLightText = labels[1];
        texts->LightManaCostText = labels[2];
        texts->DarkManaCostText = labels[3];
        world->frame(kFrame);
    }
};

}  // namespace

TEST_F(DebugReadout, ShowsBothPowersAndWhatTheirCastsCost) {
    build(true);
    EXPECT_EQ(labels[0]->text, "PowerDark ID: 44(Shadow Kick)");
    EXPECT_EQ(labels[1]->text, "PowerLight ID: 14(Golden Carrot)");
    EXPECT_EQ(labels[2]->text, "lightmanaCost: 7.5");
    EXPECT_EQ(labels[3]->text, "DarkManaCost: 12");
    // Every frame: a power changed in the store shows at once.
    stats->powerDark = &light;
    // Only the pointer changed, so this one frame must read the power again: the dark label goes
    // from 44 to 14.
    world->frame(kFrame);
    EXPECT_EQ(labels[0]->text, "PowerDark ID: 14(Golden Carrot)");
}

TEST_F(DebugReadout, WithoutAManaComponentTheCostLabelsStayAsAuthored) {
    build(false);
    EXPECT_EQ(labels[1]->text, "PowerLight ID: 14(Golden Carrot)");
    EXPECT_EQ(labels[2]->text, "as authored");
    EXPECT_EQ(labels[3]->text, "as authored");
}
