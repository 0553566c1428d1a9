// What a canvas draws: order, colours through groups and tints, nine-slice panels, cached labels.

#include "ui_fixture.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

using namespace eng;
using namespace ui_test;

using Drawing = UiFixture;

// Builds small UI trees, runs a frame with step() and checks the draw calls the recording backend
// kept from it. The tests see what the renderer was asked for, not pixels. The backend empties its
// list on clear(), and the tests count on it holding just the latest frame, so the order is:
// change the tree, step, then read. Texture ids are turned back into names through the key each
// was made under.
TEST_F(Drawing, TreesInSiblingOrderAndCanvasesBySortingOrder) {
    Object& hud = canvas("HUD", 1);
    Object& menu = canvas("Menu", 0);
    box(menu, "Back", {0, 0, 10, 10}).get<Image>()->sprite = "back.svg";
    Object& front = box(menu, "Front", {0, 0, 10, 10});
    front.get<Image>()->sprite = "front.svg";
    box(front, "Child", {0, 0, 10, 10}).get<Image>()->sprite = "child.svg";
    box(hud, "Hud", {0, 0, 10, 10}).get<Image>()->sprite = "hud.svg";
    auto order = [&] {
        std::vector<std::string> names;
        // Keys look like "tex:back.svg:" plus a size, so dropping 4 characters and keeping 4 gives
        // "back". The shorter "hud.svg" keeps its dot.
        for (const DrawCall& c : backend.calls) names.push_back(backend.nameOf(c.texture).substr(4, 4));
        return names;
    };
    step();
    EXPECT_EQ(order(), (std::vector<std::string>{"back", "fron", "chil", "hud."}));
    // Child moves along with Front, because a subtree is drawn whole before the next sibling. The
    // HUD stays last through its higher sorting order.
    front.setAsFirstSibling();
    step();
    EXPECT_EQ(order(), (std::vector<std::string>{"fron", "chil", "back", "hud."}));
}

TEST_F(Drawing, GroupOpacityMultipliesDownTheTreeWithColourAndTint) {
    Object& c = canvas();
    c.add<CanvasGroup>().alpha = 0.5f;
    Object& panel = box(c, "Panel", {0, 0, 100, 100});
    panel.add<CanvasGroup>().alpha = 0.5f;
    Object& icon = box(panel, "Icon", {0, 0, 50, 50});
    icon.get<Image>()->color = {1, 0.5f, 1, 0.8f};
    Button& b = icon.add<Button>();
    b.disabledColor = {0.5f, 1, 1, 0.5f};
    step();
    ASSERT_EQ(backend.calls.size(), 2u);
    EXPECT_FLOAT_EQ(backend.calls[0].color.a, 0.25f);
    // The two groups give 0.5 x 0.5 = 0.25, and the icon's own alpha of 0.8 brings that to 0.2.
    EXPECT_FLOAT_EQ(backend.calls[1].color.a, 0.2f);
    b.interactable = false;
    step();
    // The disabled tint multiplies channel by channel: red 1 x 0.5, green 0.5 x 1, alpha 0.2 x 0.5
    // = 0.1.
    EXPECT_EQ(backend.calls[1].color, (Color{0.5f, 0.5f, 1, 0.1f}));
    panel.get<CanvasGroup>()->alpha = 0;  // faded out: nothing below it is drawn
    step();
    EXPECT_EQ(backend.calls.size(), 0u);
}

TEST_F(Drawing, NineSlicedPicturesKeepTheirEdges) {
    Object& c = canvas();
    Image& face = *box(c, "Button", {100, 100, 600, 80}).get<Image>();
    face.sprite = "ui/button_normal.svg";
    face.spriteSize = {320, 104};
    face.sliceBorder = {44, 0, 44, 0};
    // Steps before reading, so a size changed just before the call is already in the vertices. The
    // first four vertices are one row of the grid, left to right.
    auto columns = [&] {
        step();
        std::vector<float> xs, us;
        for (int i = 0; i < 4; ++i) {
            xs.push_back(backend.calls.at(0).vertices.at(i).position.x);
            us.push_back(backend.calls.at(0).vertices.at(i).uv.x);
        }
        return std::pair{xs, us};
    };
    auto [xs, us] = columns();
    EXPECT_EQ(xs, (std::vector<float>{100, 144, 656, 700}));
    EXPECT_EQ(us, (std::vector<float>{0, 44.0f / 320, 1 - 44.0f / 320, 1}));
    // A grid of 4 x 4 points, even though the top and bottom borders are 0.
    EXPECT_EQ(backend.calls[0].vertexCount, 16);
    // The picture is requested at spriteSize, not at the 600x80 it is drawn at.
    EXPECT_EQ(backend.nameOf(backend.calls[0].texture), "tex:ui/button_normal.svg:320x104");
    // Narrower than its two edges: they shrink alike and meet in the middle.
    face.gameObject().get<RectTransform>()->sizeDelta = {44, 80};
    xs = columns().first;
    // The edges want 88 px and get 44, so each is halved to 22 and both inner columns land on 122.
    EXPECT_EQ(xs, (std::vector<float>{100, 122, 122, 144}));
}

TEST_F(Drawing, LabelsAskForOneRasterPerDistinctLineAndStyle) {
    Object& c = canvas();
    Object& o = box(c, "Coins", {100, 100, 400, 100});
    o.get<Image>()->setEnabled(false);
    Text& t = o.add<Text>();
    t.text = "Equipar";
    t.fontSize = 40;
    t.color = {1, 0.77f, 0.2f, 1};
    // Five frames with the same text and style must share one cache key.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(backend.madeTexts(), 1);
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_EQ(backend.calls[0].color, t.color);
    // 7 bytes at 40 px: 140 x 40, centred in the box.
    EXPECT_EQ(backend.calls[0].bounds, (Rect{230, 130, 140, 40}));
    t.text = "Comprado";
    t.fontSize = 25;
    t.bold = true;
    step();
    step();
    EXPECT_EQ(backend.madeTexts(), 2);
    EXPECT_EQ(backend.texts.back(), "Comprado");
    t.text = "Costo:\n1500";  // two lines, left aligned, from the top
    t.horizontal = Text::Align::Start;
    t.vertical = Text::Align::Start;
    step();
    ASSERT_EQ(backend.calls.size(), 2u);
    // Each line is its own draw call and raster: 6 bytes x 12.5 = 75 wide, then 4 x 12.5 = 50,
    // placed one text height of 25 lower.
    EXPECT_EQ(backend.calls[0].bounds, (Rect{100, 100, 75, 25}));
    EXPECT_EQ(backend.calls[1].bounds, (Rect{100, 125, 50, 25}));
}

TEST_F(Drawing, TextTooWideForItsBoxShrinks) {
    Object& c = canvas();
    Object& o = box(c, "Caption", {0, 0, 100, 100});
    o.get<Image>()->setEnabled(false);
    Text& t = o.add<Text>();
    t.text = "Sauter la vidéo";  // 16 bytes at 50 px: 400 wide
    t.fontSize = 50;
    step();
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_FLOAT_EQ(backend.calls[0].bounds.w, 100);
    // Height shrinks by the same 100 / 400 as the width: 50 x 0.25 = 12.5.
    EXPECT_FLOAT_EQ(backend.calls[0].bounds.h, 12.5f);
}
