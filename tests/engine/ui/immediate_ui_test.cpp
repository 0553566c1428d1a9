// Buttons asked for by code every frame.

#include "ui_fixture.hpp"

#include "engine/ui/immediate_ui.hpp"

using namespace eng;
using namespace ui_test;

namespace {
// Asks for two buttons on every update and logs the caption of the one that answers. An answer
// needs the button to have been shown in an earlier frame, so the test steps once before its first
// tap.
class DebugPanel : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void update() override {
        auto* gui = world().system<ImmediateUi>();
        if (!gui) return;
        // The log pointer is used just when a button answers, so it must be set before any tap.
        if (gui->button({10, 70, 150, 30}, "Pause")) log->push_back("Pause");
        if (gui->button({10, 170, 150, 30}, "Continue")) log->push_back("Continue");
    }
};
}  // namespace

using Immediate = UiFixture;

TEST_F(Immediate, ATapInsideAButtonShownLastFrameAnswersOnceAndItIsDrawn) {
    world.emplaceSystem<ImmediateUi>();
    world.create("AudioPlay").add<DebugPanel>().log = &log;
    step();
    EXPECT_EQ(backend.calls.size(), 6u);  // two frames and two captions
    tap({50, 80});
    step();
    // Pressed inside Continue, which spans y 170 to 200, but released below it.
    down(1, {50, 180});
    step();
    up(1, {50, 300});  // lifted off: no answer
    step();
    tap({50, 185});
    EXPECT_EQ(log, (std::vector<std::string>{"Pause", "Continue"}));
    // Captions are requested again each frame yet rasterised once each.
    EXPECT_EQ(backend.madeTexts(), 2);
}
