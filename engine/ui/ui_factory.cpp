#include "engine/ui/ui_factory.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/dropdown.hpp"

namespace eng::ui {

namespace {

Object& element(Object& parent, const std::string& name, const Place& place) {
    Object& o = parent.world().create(name, &parent);
    place.applyTo(o.add<RectTransform>());
    return o;
}

// A themed box: the theme's picture nine-sliced, or its flat rounded shape with an ink outline.
Image& frame(Object& o, const std::string& sprite, Color flat) {
    const UiTheme& t = uiTheme();
    Image& img = o.add<Image>();
    if (!sprite.empty()) {
        img.sprite = sprite;
        img.sliceBorder = t.sliceBorder;
        img.sliceFraction = t.sliceFraction;
    } else {
        img.color = flat;
        img.cornerRadius = t.cornerRadius;
        img.outlineWidth = t.outlineWidth;
        img.outlineColor = t.ink;
    }
    return img;
}

void applyTheme(Selectable& s) {
    const UiTheme& t = uiTheme();
    s.pressedColor = t.pressedTint;
    s.disabledColor = t.disabledTint;
    s.pressedSprite = t.buttonPressedSprite;
    s.disabledSprite = t.buttonDisabledSprite;
}

Text& caption(Object& parent, const std::string& text) {
    const UiTheme& t = uiTheme();
    Text& label = makeLabel(parent, "Text", text, Place::fill(12), t.buttonTextSize);
    label.color = t.buttonText;
    label.bold = true;
    return label;
}

}  // namespace

void Place::applyTo(RectTransform& rt) const {
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(position);
}

Object& makeCanvas(World& world, const std::string& name, int sortingOrder) {
    Object& o = world.create(name);
    o.add<RectTransform>().stretch();
    o.add<Canvas>().sortingOrder = sortingOrder;
    return o;
}

Canvas& makeWorldCanvas(Object& parent, const std::string& name, Vec2 size, float worldUnitsPerPixel) {
    Object& o = parent.world().create(name, &parent);
    o.setLocalScale({worldUnitsPerPixel, worldUnitsPerPixel, 1});
    RectTransform& rt = o.add<RectTransform>();
    rt.sizeDelta = size;
    Canvas& c = o.add<Canvas>();
    c.renderMode = Canvas::RenderMode::WorldSpace;
    c.sortingLayer = sorting::kWorldUi;
    return c;
}

RectTransform& makeGroup(Object& parent, const std::string& name, const Place& place) {
    return *element(parent, name, place).get<RectTransform>();
}

Image& makePanel(Object& parent, const std::string& name, const Place& place) {
    return frame(element(parent, name, place), uiTheme().panelSprite, uiTheme().panel);
}

Image& makeImage(Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                 bool blocksTouches) {
    Image& img = element(parent, name, place).add<Image>();
    img.sprite = sprite;
    img.preserveAspect = true;
    img.raycastTarget = blocksTouches;
    return img;
}

Text& makeLabel(Object& parent, const std::string& name, const std::string& text, const Place& place,
                int fontSize) {
    const UiTheme& t = uiTheme();
    Text& label = element(parent, name, place).add<Text>();
    label.text = text;
    label.fontSize = fontSize > 0 ? fontSize : t.labelSize;
    label.color = t.label;
    return label;
}

Button& makeButton(Object& parent, const std::string& name, const std::string& text, const Place& place) {
    Object& o = element(parent, name, place);
    frame(o, uiTheme().buttonSprite, uiTheme().button);
    Button& b = o.add<Button>();
    applyTheme(b);
    caption(o, text);
    return b;
}

Text* captionOf(const Button& button) {
    Object* label = button.gameObject().findChild("Text");
    return label ? label->get<Text>() : nullptr;
}

Slider& makeSlider(Object& parent, const std::string& name, const Place& place, float minValue, float maxValue,
                   float value) {
    const UiTheme& t = uiTheme();
    Object& o = element(parent, name, place);
    const float knob = place.size.y + 16;  // the knob stands out of the track

    Object& background = element(o, "Background", Place::fill());
    frame(background, t.sliderTrackSprite, t.track);

    Object& fillArea = element(o, "Fill Area", Place::fill(t.outlineWidth + 2));
    Object& fill = element(fillArea, "Fill", Place::fill());
    Image& fillImage = fill.add<Image>();
    fillImage.sprite = t.sliderFillSprite;
    fillImage.color = t.sliderFillSprite.empty() ? t.fill : Color::white();
    fillImage.cornerRadius = t.cornerRadius * 0.6f;
    fillImage.sliceBorder = t.sliderFillSprite.empty() ? 0 : t.sliceBorder * 0.6f;
    fillImage.sliceFraction = t.sliceFraction;

    // The knob's centre travels from end to end of the track, so the area is inset by half a knob.
    Object& area = element(o, "Handle Slide Area", Place::fill());
    area.get<RectTransform>()->sizeDelta = {-knob, 0};
    Object& handle = element(area, "Handle", Place::fill());
    handle.get<RectTransform>()->sizeDelta = {knob, 16};
    Image& knobImage = handle.add<Image>();
    knobImage.sprite = t.sliderKnobSprite;
    knobImage.preserveAspect = true;
    if (t.sliderKnobSprite.empty()) {
        knobImage.color = t.knob;
        knobImage.cornerRadius = knob * 0.5f;
        knobImage.outlineWidth = t.outlineWidth;
        knobImage.outlineColor = t.ink;
    }

    Slider& s = o.add<Slider>();
    applyTheme(s);
    s.pressedSprite.clear();
    s.disabledSprite.clear();
    s.setTargetGraphic(&knobImage);
    s.setMinValue(minValue);
    s.setMaxValue(maxValue);
    s.setValueWithoutNotify(value);
    return s;
}

Dropdown& makeDropdown(Object& parent, const std::string& name, const std::vector<std::string>& options,
                       const Place& place) {
    const UiTheme& t = uiTheme();
    Object& o = element(parent, name, place);
    frame(o, t.dropdownSprite, t.panelRaised);
    Dropdown& d = o.add<Dropdown>();
    applyTheme(d);
    d.pressedSprite.clear();
    d.disabledSprite.clear();
    Text& label = makeLabel(o, "Label", "", Place::fill(16));
    label.horizontal = Text::Align::Start;
    // A small arrow mark on the right: the options open from here.
    makeLabel(o, "Arrow", "\u25BC", Place::at({1, 0.5f}, {-16, 0}, {40, place.size.y}), t.labelSize * 2 / 3);
    label.gameObject().get<RectTransform>()->sizeDelta.x -= 56;
    label.gameObject().get<RectTransform>()->setAnchoredPosition({-28, 0});
    d.options = options;
    d.captionText = &label;
    d.refreshShownValue();
    return d;
}

}  // namespace eng::ui
