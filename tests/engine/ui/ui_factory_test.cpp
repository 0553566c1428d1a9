// Menus built from the themed makers work as controls, not only as pictures.

#include "ui_fixture.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/ui_factory.hpp"

using namespace eng;
using namespace ui_test;

// The theme is shared by all tests in the process, so a test that changes it must not leak into
// the next one.
class ThemedMenu : public UiFixture {
protected:
    // GoogleTest runs this even after a failed ASSERT has left the test body early, so the default
    // theme comes back in that case too.
    void TearDown() override { uiTheme() = UiTheme{}; }
};

TEST_F(ThemedMenu, ButtonsSlidersPanelsAndPicturesBehaveAsTheyLook) {
    Object& menu = ui::makeCanvas(world, "Menu");
    ui::makePanel(menu, "Options", ui::Place::centred({0, 0}, {1000, 800}));
    Button& back = ui::makeButton(menu, "Back", "Back", ui::Place::bottom({0, 200}, {320, 100}));
    back.onClick.addListener([this] { log.push_back("back"); });
    Slider& music = ui::makeSlider(menu, "MusicSlider", ui::Place::centred({0, 100}, {600, 40}), 0, 1, 0.5f);
    std::vector<float> values;
    music.onValueChanged.addListener([&](float v) { values.push_back(v); });
    ui::makeImage(menu, "Star", "sprites/hud/mana_light.svg", ui::Place::centred({0, 100}, {80, 80}));
    Object& behind = world.create("Behind");
    // A lower order puts this canvas beneath the menu. Its probe covers the full 1920 by 1080
    // screen, so a touch the menu lets through ends up in the log.
    behind.add<Canvas>().sortingOrder = -1;
    probe(behind, "Game", {0, 0, 1920, 1080});

    ASSERT_NE(ui::captionOf(back), nullptr);
    EXPECT_EQ(ui::captionOf(back)->text, "Back");
    // Centred across: 960 - 160 = 800. The offset of 200 is measured up from the screen's bottom
    // to the button's lower edge, so its top is 1080 - 200 - 100 = 780.
    EXPECT_EQ(back.gameObject().get<RectTransform>()->screenRect(), (Rect{800, 780, 320, 100}));

    tap({960, 830});  // on the caption, which takes no touches itself: the button's
    tap({960, 200});  // on the panel: blocked, the game below gets nothing
    tap({100, 100});  // outside the panel: the game's
    EXPECT_EQ(log, (std::vector<std::string>{"back", "Game down 0", "Game up 0", "Game click 0"}));

    // The slider's knob travels inside the track (half a knob in from each end): its middle is 0.5,
    // and the star over it lets the finger through.
    const Rect area = world.findByPath("Menu/MusicSlider/Handle Slide Area")->get<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(area.x + area.w * 0.5f, 960);
    // All three events are queued before a single step and handled in order within that frame. The
    // height 440 is the slider's middle, 540 - 100.
    down(1, {area.x + area.w * 0.75f, 440});
    // The finger has left the track vertically, but the drag goes on and only its x position
    // counts.
    move(1, {area.x + area.w * 0.1f, 300});
    up(1, {0, 0});
    step();
    // One value for the press and one for the move; lifting the finger at the far corner must not
    // add a third.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.75f, 1e-5f);
    EXPECT_NEAR(values[1], 0.1f, 1e-5f);
    const Rect knob = world.findByPath("Menu/MusicSlider/Handle Slide Area/Handle")->get<RectTransform>()->screenRect();
    EXPECT_NEAR(knob.x + knob.w * 0.5f, area.x + area.w * 0.1f, 1e-3f);
}

TEST_F(ThemedMenu, ThePicturesOfTheStatesFollowTheButtonAndItsLabelRidesTheFace) {
    Object& menu = ui::makeCanvas(world, "Menu");
    Button& b = ui::makeButton(menu, "Buy", "Buy", ui::Place::centred({0, 0}, {320, 104}));
    RectTransform& label = *ui::captionOf(b)->gameObject().get<RectTransform>();
    // Runs a frame first, so queued touches and changed flags take effect, then returns the path
    // of the first picture drawn. The button is the only control on the canvas, so that is its
    // face.
    auto drawnSprite = [&] {
        step();
        for (const DrawCall& c : backend.calls) {
            std::string name = backend.nameOf(c.texture);
            // The prefix test skips label textures, whose names start with "text:". The path lies
            // between the first two colons: "tex:ui/button_normal.svg:..." gives
            // "ui/button_normal.svg".
            if (name.rfind("tex:", 0) == 0) return name.substr(4, name.find(':', 4) - 4);
        }
        return std::string("none");
    };
    const Rect rest = label.screenRect();
    EXPECT_EQ(drawnSprite(), "ui/button_normal.svg");
    down(1, {960, 540});
    EXPECT_EQ(drawnSprite(), "ui/button_pressed.svg");
    // Valid only after drawnSprite() has stepped the world, since the press is merely queued until
    // then. Screen y grows downwards, so +10 is lower.
    EXPECT_EQ(label.screenRect().y, rest.y + 10);
    up(1, {960, 540});
    EXPECT_EQ(drawnSprite(), "ui/button_normal.svg");
    EXPECT_EQ(label.screenRect(), rest);
    b.interactable = false;
    EXPECT_EQ(drawnSprite(), "ui/button_disabled.svg");
    down(1, {960, 540});  // a disabled button does not move
    EXPECT_EQ(drawnSprite(), "ui/button_disabled.svg");
    EXPECT_EQ(label.screenRect(), rest);
}

TEST_F(ThemedMenu, WithoutPicturesControlsAreFlatRoundedShapes) {
    uiTheme() = UiTheme::flat();
    Object& menu = ui::makeCanvas(world, "Menu");
    ui::makeButton(menu, "Play", "Play", ui::Place::centred({0, 0}, {320, 104}));
    ui::makeSlider(menu, "Volume", ui::Place::centred({0, -200}, {480, 32}));
    step();
    EXPECT_EQ(backend.textureRequests, 0);
    ASSERT_FALSE(backend.calls.empty());
    // Captions still need textures even in the flat theme, so a call may have no texture or a text
    // one, but no picture.
    for (const DrawCall& c : backend.calls) EXPECT_TRUE(c.texture == 0 || backend.nameOf(c.texture).rfind("text:", 0) == 0);
    EXPECT_GT(backend.calls[0].vertexCount, 4);  // rounded, not a plain box
}

TEST_F(ThemedMenu, ANonInteractableGroupLocksEveryControlBelowIt) {
    Object& menu = ui::makeCanvas(world, "Menu");
    RectTransform& page = ui::makeGroup(menu, "Page");
    Button& buy = ui::makeButton(page.gameObject(), "Buy", "Buy", ui::Place::centred({0, 0}, {300, 100}));
    buy.onClick.addListener([this] { log.push_back("bought"); });
    auto& group = page.gameObject().add<CanvasGroup>();
    // The button's own flag is left alone; the lock comes from the group on its parent, and
    // isInteractable() takes both into account.
    group.interactable = false;
    tap({960, 540});
    EXPECT_FALSE(buy.isInteractable());
    group.interactable = true;
    tap({960, 540});
    // A single entry shows that the tap made while locked was dropped, not kept until the group
    // was unlocked.
    EXPECT_EQ(log, (std::vector<std::string>{"bought"}));
}

TEST_F(ThemedMenu, AGridPlacesOffersRowByRowInSiblingOrder) {
    Object& menu = ui::makeCanvas(world, "Store");
    RectTransform& container = ui::makeGroup(menu, "shopcontainer", ui::Place::at({0, 1}, {0, 0}, {700, 1000}));
    // With anchor and pivot both at the top left, the container's corner falls on the screen's
    // origin, so the expected cell positions are plain screen coordinates.
    container.pivot = {0, 1};
    auto& grid = container.gameObject().add<GridLayout>();
    grid.cellSize = {200, 300};
    grid.spacing = {40, 20};
    std::vector<Button*> offers;
    for (int i = 0; i < 5; ++i)
        offers.push_back(&ui::makeButton(container.gameObject(), "ShopItemPrefab", "", ui::Place::fill()));
    offers[1]->gameObject().setActive(false);  // skipped: the others close up
    step();
    step();
    auto at = [&](int i) {
        Rect r = offers[i]->gameObject().get<RectTransform>()->screenRect();
        return Vec2{r.x, r.y};
    };
    // Three 200-wide cells with 40 between fit in 700.
    EXPECT_EQ(at(0), (Vec2{0, 0}));
    // Offer 2 takes the second cell, 200 + 40 = 240, left free by the inactive offer 1. Offer 3
    // follows at 480, and offer 4 no longer fits, as a fourth cell would end at 920, so it starts
    // the next row at 300 + 20 = 320.
    EXPECT_EQ(at(2), (Vec2{240, 0}));
    EXPECT_EQ(at(3), (Vec2{480, 0}));
    EXPECT_EQ(at(4), (Vec2{0, 320}));
}
