// Live copies of UI (pooled enemies with their bars, copied buttons) work on their own parts.

#include "ui_fixture.hpp"

#include "engine/ui/ui_factory.hpp"

using namespace eng;
using namespace ui_test;

using UiCopies = UiFixture;

// The clone's path lookups start at the clone itself, so the same path finds each enemy's own
// slider and fill. Widths are compared as a ratio: value 1 of maximum 4 must leave a quarter of
// the full bar, while the source enemy still reads 10.
TEST_F(UiCopies, APooledEnemysBarMovesItsOwnFill) {
    Object& enemy = world.create("Goblin");
    ui::makeBar(ui::makeWorldCanvas(enemy, "Canvas", {112, 20}).gameObject(), "Slider", ui::Place::fill(), 10, 10);
    Object& copy = world.clone(enemy);
    copy.setPosition({3, 0, 0});
    Slider* bar = copy.findChild("Canvas/Slider")->get<Slider>();
    ASSERT_NE(bar, nullptr);
    bar->setMaxValue(4);
    bar->setValue(1);
    auto fillWidth = [&](Object& o) {
        return o.findChild("Canvas/Slider/Fill Area/Fill")->get<RectTransform>()->screenRect(UISystem::mappingOf(world)).w;
    };
    const float full = fillWidth(enemy);
    EXPECT_GT(full, 0);
    EXPECT_FLOAT_EQ(fillWidth(copy), full * 0.25f);
    EXPECT_FLOAT_EQ(enemy.findChild("Canvas/Slider")->get<Slider>()->value(), 10);
}

TEST_F(UiCopies, ACopiedButtonHasNoListenersAndPressesItsOwnLabel) {
    Object& menu = ui::makeCanvas(world, "Menu");
    Button& original = ui::makeButton(menu, "Offer", "Buy", ui::Place::centred({-400, 0}, {320, 104}));
    original.onClick.addListener([this] { log.push_back("original"); });
    Object& copy = world.clone(original.gameObject(), &menu);
    // A canvas centre of 960 plus 400 puts the copy's middle at x 1360, where the finger goes
    // down; the original stays centred on 560, out of reach.
    copy.get<RectTransform>()->setAnchoredPosition({400, 0});
    Button& b = *copy.get<Button>();
    EXPECT_EQ(b.onClick.listenerCount(), 0u);
    b.onClick.addListener([this] { log.push_back("copy"); });
    RectTransform& label = *ui::captionOf(b)->gameObject().get<RectTransform>();
    // Taken before the press, as the pressed label is measured against it.
    const float restY = label.screenRect().y;
    down(1, {1360, 540});
    step();
    EXPECT_FLOAT_EQ(label.screenRect().y, restY + 10);
    EXPECT_FLOAT_EQ(ui::captionOf(original)->gameObject().get<RectTransform>()->screenRect().y, restY);
    up(1, {1360, 540});
    step();
    // A listener carried over by the clone would have logged "original" here too.
    EXPECT_EQ(log, (std::vector<std::string>{"copy"}));
}
