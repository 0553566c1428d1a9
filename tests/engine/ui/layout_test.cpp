// Where anchors, pivots, sizes and scales put elements, on screen and in the world.

#include "ui_fixture.hpp"

#include "engine/render/camera.hpp"

using namespace eng;
using namespace ui_test;

using Layout = UiFixture;

TEST_F(Layout, AnchorsPivotAndSizeInAParentRect) {
    // The parent is the 800x400 box whose screen rectangle is (100, 200, 800, 400).
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expect;  // screen pixels, y down
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 375, 100, 50}},
        {"centred, moved up and right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {460, 355, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {100, 200, 100, 50}},
        {"bottom-right corner, pivot at its own", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 50}, {795, 545, 100, 50}},
        {"stretched with 10 px less each way", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
         {110, 210, 780, 380}},
        {"left half, full height", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 400}},
        {"bottom strip 60 high", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {100, 540, 800, 60}},
        {"stretched, pivot off centre, moved", {0, 0}, {1, 1}, {0, 0}, {30, 0}, {0, 0}, {130, 200, 800, 400}},
    };
    Object& c = canvas();
    Object& parent = box(c, "Parent", {100, 200, 800, 400});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Object& o = world.create("child", &parent);
        auto& rt = o.add<RectTransform>();
        rt.anchorMin = k.anchorMin;
        rt.anchorMax = k.anchorMax;
        rt.pivot = k.pivot;
        rt.sizeDelta = k.size;
        rt.setAnchoredPosition(k.position);
        EXPECT_EQ(rt.screenRect(), k.expect);
    }
}

TEST_F(Layout, ScaleGrowsAnElementAndItsChildrenAboutThePivotAndLayoutPassesAgree) {
    Object& c = canvas();
    Object& icon = box(c, "Icon", {100, 100, 200, 200});
    icon.get<RectTransform>()->pivot = {0.5f, 0.5f};
    icon.get<RectTransform>()->setAnchoredPosition({200, -200});  // centre at (200, 200)
    Object& dot = world.create("Dot", &icon);
    dot.add<RectTransform>().place({1, 1}, {0, 0}, {20, 20});  // on the top-right corner
    icon.setLocalScale({1.5f, 1.5f, 1});
    EXPECT_EQ(icon.get<RectTransform>()->screenRect(), (Rect{50, 50, 300, 300}));
    EXPECT_EQ(dot.get<RectTransform>()->screenRect(), (Rect{335, 35, 30, 30}));
    // A plain object without a RectTransform passes its parent's place through.
    Object& group = world.create("Group", &c);
    Object& inner = box(group, "Inner", {10, 20, 30, 40});
    EXPECT_EQ(inner.get<RectTransform>()->screenRect(), (Rect{10, 20, 30, 40}));
    step();  // the frame's layout pass stores the same rectangles
    EXPECT_EQ(dot.get<RectTransform>()->laidOutRect(), dot.get<RectTransform>()->screenRect());
    // Outside any canvas nothing is laid out.
    Object& loose = world.create("Loose");
    EXPECT_EQ(loose.add<RectTransform>().screenRect(), Rect{});
}

TEST_F(Layout, AWorldSpaceCanvasFollowsItsObjectAndTheCamera) {
    Object& cam = world.create("Main Camera");
    auto& camera = cam.add<Camera>();  // 5.4 units half height: 100 px per unit
    ASSERT_FLOAT_EQ(camera.pixelsPerUnit(), 100);
    Object& enemy = world.create("Enemy");
    enemy.setPosition({2, 1, 0});
    Object& canvasObj = world.create("Canvas", &enemy);
    canvasObj.setLocalPosition({0, 1, 0});  // the bar floats a unit above the enemy
    canvasObj.setLocalScale({0.01f, 0.01f, 1});
    auto& canvasRt = canvasObj.add<RectTransform>();
    canvasRt.sizeDelta = {200, 40};  // 2 x 0.4 world units
    auto& wc = canvasObj.add<Canvas>();
    wc.renderMode = Canvas::RenderMode::WorldSpace;
    wc.sortingLayer = sorting::kWorldUi;
    Object& bar = world.create("Slider", &canvasObj);
    bar.add<RectTransform>().stretch();
    bar.add<Image>();

    auto centre = [&] {
        Rect r = bar.get<RectTransform>()->screenRect(UISystem::mappingOf(world));
        return Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    };
    EXPECT_EQ(centre(), (Vec2{960 + 200, 540 - 200}));
    EXPECT_EQ(bar.get<RectTransform>()->screenRect(UISystem::mappingOf(world)), (Rect{1060, 320, 200, 40}));
    enemy.translate({-3, 0.5f, 0});
    EXPECT_EQ(centre(), (Vec2{960 - 100, 540 - 250}));
    cam.setPosition({-1, 0, -10});
    EXPECT_EQ(centre(), (Vec2{960, 540 - 250}));
    enemy.setLocalScale({-1, 1, 1});  // a mirrored enemy keeps a readable bar the same size
    EXPECT_EQ(bar.get<RectTransform>()->screenRect(UISystem::mappingOf(world)).w, 200);

    step();  // drawn where it is
    ASSERT_FALSE(backend.calls.empty());
    EXPECT_EQ(backend.calls.back().bounds, (Rect{860, 270, 200, 40}));
}
