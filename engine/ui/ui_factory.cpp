/*
 * Builds each control as a small tree of objects, with its look taken from uiTheme() when it is
 * made. element() gives an object with a placed RectTransform, picture() its box and applyTheme()
 * its tints. Order matters inside a maker: graphics and named children come before the control
 * that looks them up at creation. A theme picture with no sprite name selects the flat look.
 */
#include "engine/ui/ui_factory.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/dropdown.hpp"

namespace eng::ui {

namespace {

// The RectTransform is added here, so callers may dereference get<RectTransform>() on the result
// without a null check.
Object& element(Object& parent, const std::string& name, const Place& place) {
    Object& o = parent.world().create(name, &parent);
    place.applyTo(o.add<RectTransform>());
    return o;
}

// A themed box: the theme's picture nine-sliced, or its flat rounded shape with an ink outline.
Image& picture(Object& o, const ThemePicture& p, Color flat, bool outlined = true) {
    const UiTheme& t = uiTheme();
    Image& img = o.add<Image>();
    if (!p.sprite.empty()) {
        img.sprite = p.sprite;
        img.spriteSize = p.size;
        img.sliceBorder = p.border;
    } else {
        img.color = flat;
        img.cornerRadius = t.cornerRadius;
        if (outlined) {
            img.outlineWidth = t.outlineWidth;
            img.outlineColor = t.ink;
        }
    }
    return img;
}

// Pictured controls show their state in their pictures; flat ones by a tint.
void applyTheme(Selectable& s, bool pictured) {
    const UiTheme& t = uiTheme();
    s.pressedColor = pictured ? Color::white() : t.pressedTint;
    s.disabledColor = pictured ? Color::white() : t.disabledTint;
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
    // The scale turns canvas units into world units: at 0.01 a canvas of size 100 by 20 covers 1
    // by 0.2, if the parent is not scaled.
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
    return picture(element(parent, name, place), uiTheme().panel, uiTheme().panelColor);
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
    const UiTheme& t = uiTheme();
    Object& o = element(parent, name, place);
    // The picture goes on before the button, whose tint target is the first graphic found on its
    // object at creation.
    picture(o, t.button, t.buttonColor);
    Button& b = o.add<Button>();
    const bool pictured = !t.button.sprite.empty();
    applyTheme(b, pictured);
    if (pictured) {
        b.pressedSprite = t.buttonPressedSprite;
        b.disabledSprite = t.buttonDisabledSprite;
    }
    // The label fills the face, which is the picture less its lip below.
    Text& label = makeLabel(o, "Text", text, Place::fill(), t.buttonTextSize);
    RectTransform& rt = *label.gameObject().get<RectTransform>();
    // The anchors cut the face out of the picture as fractions of its height; sizeDelta then takes
    // 12 pixels from the left and right and 2 from the top and bottom.
    rt.anchorMin = {0, t.buttonFaceBottom};
    rt.anchorMax = {1, 1 - t.buttonFaceTop};
    rt.sizeDelta = {-24, -4};
    label.color = t.buttonText;
    label.bold = true;
    b.pressedContent = &rt;
    b.pressedShift = t.buttonPressedShift;
    return b;
}

Button& makeIconButton(Object& parent, const std::string& name, const std::string& sprite, const Place& place) {
    Object& o = element(parent, name, place);
    Image& img = o.add<Image>();
    img.sprite = sprite;
    img.preserveAspect = true;
    Button& b = o.add<Button>();
    applyTheme(b, false);  // one picture for every state: the tint shows the press
    return b;
}

Text* captionOf(const Button& button) {
    // Depends on makeButton() and makeDropdownItem() naming their label "Text"; an icon button is
    // made without such a child and gives nullptr.
    Object* label = button.gameObject().findChild("Text");
    return label ? label->get<Text>() : nullptr;
}

Slider& makeSlider(Object& parent, const std::string& name, const Place& place, float minValue, float maxValue,
                   float value) {
    const UiTheme& t = uiTheme();
    Object& o = element(parent, name, place);
    // The knob stands out of the track (a stretched slider's thickness is not known yet: a usual one).
    const float knob = (place.size.y > 0 ? place.size.y : 40) * 1.6f;

    // The parts are built before the Slider is added, since its onCreate() looks up the fill and
    // handle by their paths. Renaming one leaves that link empty.
    picture(element(o, "Background", Place::fill()), t.sliderTrack, t.trackColor);
    // The fill sits inside the track's rim.
    Object& fillArea = element(o, "Fill Area", Place::fill(t.sliderFill.sprite.empty() ? t.outlineWidth + 2 : 0));
    picture(element(fillArea, "Fill", Place::fill()), t.sliderFill, t.fillColor, false);

    // The knob's centre travels from end to end of the track, so its area is inset by half a knob.
    Object& area = element(o, "Handle Slide Area", Place::fill());
    area.get<RectTransform>()->sizeDelta = {-knob * 0.5f, 0};
    Object& handle = element(area, "Handle", Place::at({0, 0.5f}, {0, 0}, {knob, knob}));
    // Place::at() put the pivot on the left edge along with the anchor. Centring it puts the
    // knob's middle on the anchor the slider moves, so at half the range the knob straddles the
    // halfway point.
    handle.get<RectTransform>()->pivot = {0.5f, 0.5f};
    Image& knobImage = picture(handle, t.sliderKnob, t.knobColor);
    knobImage.preserveAspect = true;
    // A thickness of 40 gives a knob of 64 and a radius of 32, which makes the flat square a
    // circle.
    knobImage.cornerRadius = knob * 0.5f;

    Slider& s = o.add<Slider>();
    applyTheme(s, !t.sliderKnob.sprite.empty());
    // The slider's own object has no graphic, so without this the search at creation finds nothing
    // to tint.
    s.setTargetGraphic(&knobImage);
    // Bounds first: with the default range 0..1, a value of 5 set before the maximum of 10 would
    // be clamped to 1.
    s.setMinValue(minValue);
    s.setMaxValue(maxValue);
    s.setValueWithoutNotify(value);
    return s;
}

Slider& makeBar(Object& parent, const std::string& name, const Place& place, float maxValue, float value) {
    Slider& s = makeSlider(parent, name, place, 0, maxValue, value);
    s.interactable = false;
    s.disabledColor = Color::white();  // a gauge, not a greyed-out control
    // The handle's area is hidden, not destroyed: the slider keeps its link and goes on moving the
    // anchors unseen.
    if (Object* area = s.gameObject().findChild("Handle Slide Area")) area->setActive(false);
    return s;
}

Dropdown& makeDropdown(Object& parent, const std::string& name, const std::vector<std::string>& options,
                       const Place& place) {
    const UiTheme& t = uiTheme();
    Object& o = element(parent, name, place);
    picture(o, t.dropdown, t.panelColor);
    Dropdown& d = o.add<Dropdown>();
    applyTheme(d, !t.dropdown.sprite.empty());
    // The label left of the arrow; the flat look draws its own arrow mark.
    const float arrowRoom = t.dropdown.sprite.empty() ? 64 : t.dropdown.border.right;
    Text& label = makeLabel(o, "Label", "", Place::fill());
    label.gameObject().get<RectTransform>()->stretch(24, 4, arrowRoom + 8, 4);
    label.horizontal = Text::Align::Start;
    // The arrow's box is 40 wide and ends 12 short of the right edge, within the room kept clear
    // of the label.
    if (t.dropdown.sprite.empty())
        makeLabel(o, "Arrow", "\u25BC", Place::at({1, 0.5f}, {-12, 0}, {40, place.size.y}), t.labelSize * 2 / 3);
    d.options = options;
    d.captionText = &label;
    d.refreshShownValue();
    return d;
}

Image& makeDropdownList(Object& parent, const std::string& name, const Place& place) {
    const UiTheme& t = uiTheme();
    return picture(element(parent, name, place), t.dropdownList, t.panelColor);
}

Button& makeDropdownItem(Object& parent, const std::string& name, const std::string& text, const Place& place,
                         bool chosen) {
    const UiTheme& t = uiTheme();
    Object& o = element(parent, name, place);
    // The chosen row gets the theme's highlight without an outline; another row gets a bare Image,
    // since UISystem finds a tap through a graphic.
    Image& back = chosen ? picture(o, t.dropdownItemSelected, t.highlightColor, false) : o.add<Image>();
    if (!chosen) back.color = Color::clear();  // still takes the tap
    Button& b = o.add<Button>();
    // Flat tints even for a pictured highlight: no pressed or disabled picture is set on an item,
    // so the tint alone shows its state.
    applyTheme(b, false);
    Text& label = makeLabel(o, "Text", text, Place::fill());
    label.gameObject().get<RectTransform>()->stretch(48, 0, 16, 0);
    label.horizontal = Text::Align::Start;
    return b;
}

}  // namespace eng::ui
