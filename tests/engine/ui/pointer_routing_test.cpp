// Which control a finger reaches, who gets its release, and when a release is a click.

#include "ui_fixture.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

using namespace eng;
using namespace ui_test;
using Log = std::vector<std::string>;

using HitOrder = UiFixture;

// Sends finger events to small UI trees and compares the log that buttons and probes write with
// the exact lines expected, order included. Events given between two calls of step() are handled
// in the order given when the frame runs. A press picks the topmost control under the finger, that
// control keeps the finger until release, and a click follows just when the release is over it
// too. The log is shared within a test, so it is cleared between stages.
TEST_F(HitOrder, LaterSiblingIsOnTopAndSiblingIndexChangesIt) {
    Object& c = canvas();
    Button& a = button(c, "A", {100, 100, 200, 200});
    button(c, "B", {200, 200, 200, 200});
    tap({250, 250});
    EXPECT_EQ(log, (Log{"B clicked"}));
    log.clear();
    // The point (250, 250) lies in both buttons, so sibling order alone decides, and changing it
    // takes effect on the next tap.
    a.gameObject().setAsLastSibling();
    tap({250, 250});
    EXPECT_EQ(log, (Log{"A clicked"}));
    log.clear();
    tap({150, 150});  // only A is there
    tap({350, 350});  // only B is there
    EXPECT_EQ(log, (Log{"A clicked", "B clicked"}));
}

TEST_F(HitOrder, ChildrenAboveParentsAndCanvasesBySortingOrder) {
    Object& top = canvas("Top", 5);
    Object& bottom = canvas("Bottom", 0);  // created later, still drawn and hit below
    Button& panel = button(bottom, "Panel", {0, 0, 1920, 1080});
    button(panel.gameObject(), "Inner", {100, 100, 100, 100});
    button(top, "Popup", {500, 500, 100, 100});
    // Three points for three depths: one on a child over its parent, one on the higher canvas, and
    // one where just the panel lies.
    tap({150, 150});
    tap({550, 550});
    tap({900, 900});
    EXPECT_EQ(log, (Log{"Inner clicked", "Popup clicked", "Panel clicked"}));
    log.clear();
    // Sorting order is honoured as it stands at the time of the tap, so no canvas has to be
    // rebuilt.
    top.get<Canvas>()->sortingOrder = -1;  // now the popup is under the full-screen panel
    tap({550, 550});
    EXPECT_EQ(log, (Log{"Panel clicked"}));
}

TEST_F(HitOrder, WhatStopsAFinger) {
    // A full-screen hold control at the back, and one thing over it per row of the table.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; everything they
        // change is reached through the cover.
        void (*setUp)(Object& cover);
        bool coverBlocks;
    };
    const Case cases[] = {
        {"a plain image", [](Object&) {}, true},
        {"an image drawn fully transparent", [](Object& o) { o.get<Image>()->color.a = 0; }, true},
        {"an inactive image", [](Object& o) { o.setActive(false); }, false},
        {"a disabled image", [](Object& o) { o.get<Image>()->setEnabled(false); }, false},
        {"an image that is no raycast target", [](Object& o) { o.get<Image>()->raycastTarget = false; }, false},
        {"an image in a group faded to 0", [](Object& o) { o.add<CanvasGroup>().alpha = 0; }, false},
        {"an image in a half-faded group", [](Object& o) { o.add<CanvasGroup>().alpha = 0.5f; }, true},
        {"an image in a group that lets touches through",
         [](Object& o) { o.add<CanvasGroup>().blocksRaycasts = false; }, false},
        {"a label", [](Object& o) {
             // With the image off, just the text is left, and text alone lets the finger through.
             o.get<Image>()->setEnabled(false);
             o.add<Text>().text = "100";
         }, false},
        {"a greyed-out button",
         [](Object& o) { o.add<Button>().interactable = false; }, true},
        {"a button in a non-interactable group",
         [](Object& o) {
             // The button stays a target while its group disables it, so a greyed-out control
             // swallows the touch instead of passing it to what lies behind.
             o.add<Button>();
             o.add<CanvasGroup>().interactable = false;
         }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each row gets its own world, so no cover from an earlier row can block the touch.
        World w;
        w.emplaceSystem<UISystem>();
        Object& c = w.create("Canvas");
        c.add<Canvas>();
        Log got;
        Object& hold = w.create("Hold", &c);
        hold.add<RectTransform>().stretch();
        // Invisible but still a raycast target, as the fully transparent row also shows for the
        // cover.
        hold.add<Image>().color.a = 0;
        hold.add<PointerProbe>().log = &got;
        Object& cover = w.create("Cover", &c);
        cover.add<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {400, 400});
        cover.add<Image>();
        k.setUp(cover);
        w.input().push({PointerEvent::Type::Down, 3, {960, 540}});
        w.frame(1.0 / 60);
        // The probe writes to its log when the press reaches it, so an empty log means the cover
        // took the finger.
        EXPECT_EQ(got.empty(), k.coverBlocks);
    }
}

using Fingers = UiFixture;

TEST_F(Fingers, TwoFingersHoldTwoControlsAtOnce) {
    Object& c = canvas();
    probe(c, "Hold", {0, 0, 1920, 1080});
    // Lies over Hold, so finger 2 goes to Power although Hold is already held by finger 1.
    probe(c, "Power", {1600, 800, 200, 200});
    down(1, {400, 500});
    step();
    down(2, {1700, 900});
    step();
    EXPECT_TRUE(ui->isHeld(1));
    EXPECT_TRUE(ui->isHeld(2));
    up(1, {410, 500});
    step();
    EXPECT_FALSE(ui->isHeld(1));
    EXPECT_TRUE(ui->isHeld(2));
    up(2, {1700, 900});
    step();
    // The release is reported before the click, and each finger's events carry its own id.
    EXPECT_EQ(log, (Log{"Hold down 1", "Power down 2", "Hold up 1", "Hold click 1", "Power up 2", "Power click 2"}));
}

TEST_F(Fingers, BothFingersInOneFrameAndTheSameControlTwice) {
    Object& c = canvas();
    probe(c, "Left", {0, 0, 500, 500});
    probe(c, "Right", {1000, 0, 500, 500});
    down(7, {100, 100});
    down(8, {1100, 100});
    // Left is now held by fingers 7 and 9 at once, and each must get its own release.
    down(9, {200, 200});
    step();
    up(8, {1100, 100});
    up(7, {100, 100});
    up(9, {1200, 100});  // slid onto Right: Left gets the release, nobody the click
    step();
    // Releases come in the order the fingers lifted (8, 7, 9), not the order they pressed.
    EXPECT_EQ(log, (Log{"Left down 7", "Right down 8", "Left down 9", "Right up 8", "Right click 8", "Left up 7",
                        "Left click 7", "Left up 9"}));
}

TEST_F(Fingers, TheReleaseGoesToThePressingControl) {
    Object& c = canvas();
    probe(c, "A", {0, 0, 500, 500});
    probe(c, "B", {600, 0, 500, 500});
    down(1, {100, 100});
    // Over B already, in the same frame as the press, yet the drag goes to A because the press is
    // handled first.
    move(1, {700, 100});
    step();
    move(1, {800, 100});
    up(1, {800, 100});
    step();
    EXPECT_EQ(log, (Log{"A down 1", "A drag 1", "A drag 1", "A up 1"}));
}

using Click = UiFixture;

// Each row presses the same button, changes something while the finger is down, then releases. The
// press state must end in every row, whether or not a click comes of it.
TEST_F(Click, OnlyWhenLiftedOverThePressedButtonWhileItCanBeUsed) {
    struct Case {
        const char* what;
        Vec2 releaseAt;
        void (*meanwhile)(Button&);
        bool clicks;
    };
    const Case cases[] = {
        {"lifted where pressed", {150, 150}, [](Button&) {}, true},
        {"lifted elsewhere on it", {290, 290}, [](Button&) {}, true},
        {"lifted off it", {500, 500}, [](Button&) {}, false},
        {"made non-interactable", {150, 150}, [](Button& b) { b.interactable = false; }, false},
        {"deactivated", {150, 150}, [](Button& b) { b.gameObject().setActive(false); }, false},
        {"covered by a popup", {150, 150},
         [](Button& b) {
             // Added after the button under the same parent, so it lies on top by the time of the
             // release, which then no longer counts as over the button.
             Object& popup = b.world().create("Popup", b.gameObject().parent());
             popup.add<RectTransform>().stretch();
             popup.add<Image>();
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.clear();
        Object& c = canvas();
        Button& b = button(c, "B", {100, 100, 200, 200});
        down(4, {150, 150});
        step();
        EXPECT_TRUE(b.isPressed());
        k.meanwhile(b);
        up(4, k.releaseAt);
        step();
        EXPECT_FALSE(b.isPressed());
        EXPECT_EQ(log, k.clicks ? Log{"B clicked"} : Log{});
        // Rows share one world, so this canvas is removed and a frame run before the next row
        // builds its own.
        world.destroy(c);
        step();
    }
}

// Checks that a click handler may replace the scene while events of the same frame still wait. The
// first listener loads the other scene at once, so the button, its second listener and the probe
// held by finger 1 are gone when the rest is handled.
TEST_F(Click, AHandlerThatUnloadsEverythingEndsTheFrameSafely) {
    world.scenes().add(0, "Menu", [this](World&) {
        Object& c = canvas();
        Button& go = button(c, "Go", {0, 0, 100, 100});
        go.onClick.addListener([this] { world.scenes().loadNow(1); });
        go.onClick.addListener([this] { log.push_back("called on a button that is gone"); });
        probe(c, "Other", {200, 0, 100, 100});
    });
    world.scenes().add(1, "Level", [](World& w) { w.create("level"); });
    world.scenes().loadNow(0);
    // Held from an earlier frame, so that finger 1 still has a control when the scene changes.
    down(1, {250, 50});
    step();
    up(2, {50, 50});  // not held: nothing
    down(2, {50, 50});
    up(2, {50, 50});
    up(1, {250, 50});  // its control went with the scene
    // Go was here a moment ago; the press must find nothing.
    down(3, {50, 50});
    step();
    // No "Other up 1" and no line from the second listener: neither is called once its control is
    // gone.
    EXPECT_EQ(log, (Log{"Other down 1", "Go clicked"}));
    EXPECT_NE(world.find("level"), nullptr);
}
