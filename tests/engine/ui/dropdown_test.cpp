// The options drop-down: value kept in range, a list that opens over everything and closes on any tap.

#include "ui_fixture.hpp"

#include "engine/ui/dropdown.hpp"
#include "engine/ui/ui_factory.hpp"

using namespace eng;
using namespace ui_test;

class DropdownTest : public UiFixture {
protected:
    Dropdown& make() {
        Object& menu = ui::makeCanvas(world, "Options");
        Dropdown& d = ui::makeDropdown(menu, "Language", {"English", "Español", "Français"},
                                       ui::Place::at({0, 1}, {100, -100}, {400, 80}));
        d.gameObject().get<RectTransform>()->pivot = {0, 1};  // screen rect (100, 100, 400, 80)
        d.onValueChanged.addListener([this](int v) { values.push_back(v); });
        button(menu, "Behind", {0, 0, 1920, 1080}).gameObject().setAsFirstSibling();
        return d;
    }
    std::string caption(Dropdown& d) { return d.captionText ? d.captionText->text : "?"; }
    std::vector<int> values;
};

TEST_F(DropdownTest, ValueStaysWithinTheOptionsAndTheCaptionShowsIt) {
    Dropdown& d = make();
    EXPECT_EQ(caption(d), "English");
    d.setValue(2);
    d.setValue(7);
    d.setValue(-1);
    d.setValue(0);
    EXPECT_EQ(values, (std::vector<int>{2, 0}));
    EXPECT_EQ(caption(d), "English");
    d.options = {"Inglés", "Español", "Francés"};
    d.setValueWithoutNotify(1);
    EXPECT_EQ(caption(d), "Español");
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(DropdownTest, ATapOpensTheListAnOptionChoosesAndClosesIt) {
    Dropdown& d = make();
    tap({300, 140});
    ASSERT_TRUE(d.isExpanded());
    step();
    // Rows of 80 below the drop-down: the third option is at y 340..420.
    tap({300, 380});
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(caption(d), "Français");
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_TRUE(log.empty());  // the control behind never saw those taps
}

TEST_F(DropdownTest, ATapOutsideTheOpenListOnlyClosesIt) {
    Dropdown& d = make();
    tap({300, 140});
    step();
    tap({1500, 900});
    EXPECT_FALSE(d.isExpanded());
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(log.empty());
    tap({1500, 900});  // closed now: the tap reaches the control behind
    EXPECT_EQ(log, (std::vector<std::string>{"Behind clicked"}));
}

TEST_F(DropdownTest, TheListGoesWithTheDropdown) {
    Dropdown& d = make();
    tap({300, 140});
    ASSERT_TRUE(d.isExpanded());
    d.gameObject().parent()->setActive(false);
    step();
    EXPECT_EQ(world.find("Language List"), nullptr);
}
