// Slider values stay in range, report real changes, follow a dragging finger, and move fill and handle.

#include "ui_fixture.hpp"

#include "engine/ui/slider.hpp"

#include <cmath>

using namespace eng;
using namespace ui_test;

class SliderTest : public UiFixture {
protected:
    // A bar from x 100 to 1100 at y 500..540, with its fill and handle children.
    Slider& makeSlider() {
        Object& c = canvas();
        Object& s = box(c, "Slider", {100, 500, 1000, 40});
        Object& fillArea = world.create("Fill Area", &s);
        fillArea.add<RectTransform>().stretch();
        Object& fill = world.create("Fill", &fillArea);
        fill.add<RectTransform>().stretch();
        fill.add<Image>();
        Object& area = world.create("Handle Slide Area", &s);
        area.add<RectTransform>().stretch();
        Object& handle = world.create("Handle", &area);
        auto& handleRt = handle.add<RectTransform>();
        handleRt.stretch();  // full height; the slider moves it along
        handleRt.sizeDelta = {40, 0};
        handle.add<Image>();
        Slider& slider = s.add<Slider>();
        slider.onValueChanged.addListener([this](float v) { changes.push_back(v); });
        return slider;
    }
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedAndOnlyRealChangesReported) {
    Slider& s = makeSlider();
    s.setMaxValue(120);  // the level time
    struct Case {
        float set;
        float expect;
    };
    const Case cases[] = {{30, 30}, {30, 30}, {500, 120}, {-4, 0}, {NAN, 0}, {120, 120}, {119.5f, 119.5f}};
    for (const Case& k : cases) {
        s.setValue(k.set);
        EXPECT_FLOAT_EQ(s.value(), k.expect) << "set " << k.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{30, 120, 0, 120, 119.5f}));
    s.setMaxValue(60);  // a lower bound pulls the value in, and says so
    EXPECT_FLOAT_EQ(s.value(), 60);
    s.setMinValue(80);  // bounds the wrong way round: the value sits at min
    EXPECT_FLOAT_EQ(s.value(), 80);
    changes.clear();
    s.setValueWithoutNotify(10);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    Slider& s = makeSlider();
    s.setMaxValue(4);
    s.setValue(1);
    const Rect fill = world.findByPath("Canvas/Slider/Fill Area/Fill")->get<RectTransform>()->screenRect();
    const Rect handle = world.findByPath("Canvas/Slider/Handle Slide Area/Handle")->get<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(fill.x, 100);
    EXPECT_FLOAT_EQ(fill.w, 250);
    EXPECT_FLOAT_EQ(handle.x + handle.w * 0.5f, 350);
    EXPECT_FLOAT_EQ(handle.h, 40);
}

TEST_F(SliderTest, AFingerSetsAndDragsTheValueOfAnInteractableSlider) {
    Slider& s = makeSlider();
    step();
    down(1, {600, 520});
    step();
    EXPECT_FLOAT_EQ(s.value(), 0.5f);
    move(1, {2000, 900});  // dragged far off: still this slider's finger, value at the end
    step();
    EXPECT_FLOAT_EQ(s.value(), 1);
    move(1, {350, 100});
    up(1, {350, 100});
    step();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1, 0.25f}));

    s.interactable = false;
    down(2, {1000, 520});
    move(2, {1050, 520});
    up(2, {1050, 520});
    step();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
}

TEST_F(SliderTest, AVerticalSliderFillsFromTheBottom) {
    Slider& s = makeSlider();
    s.direction = Slider::Direction::BottomToTop;
    s.gameObject().get<RectTransform>()->sizeDelta = {40, 1000};  // 100..140 wide, y 500..1500
    step();
    down(1, {120, 1250});
    step();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    const Rect fill = world.findByPath("Canvas/Slider/Fill Area/Fill")->get<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(fill.y, 1250);
    EXPECT_FLOAT_EQ(fill.h, 250);
}
