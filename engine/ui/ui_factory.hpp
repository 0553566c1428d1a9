#pragma once
// Themed controls in one call each, so a menu is a few lines and looks designed:
//
//     Object& menu = ui::makeCanvas(world, "Main Menu");
//     ui::makePanel(menu, "Options", ui::Place::centred({0, 0}, {900, 640}));
//     ui::makeLabel(menu, "Title", "Options", ui::Place::top({0, -40}, {800, 80})).fontSize = 64;
//     ui::makeButton(menu, "Back", "Back", ui::Place::bottom({0, 60}, {320, 110})).onClick.addListener(...);
//
// Every maker returns the control's main component; its object is gameObject(). The names of the parts
// ("Text", "Background", "Fill Area/Fill", "Handle Slide Area/Handle", "Label") are the ones code looks
// children up by. The look comes from uiTheme().

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_theme.hpp"

#include <string>
#include <vector>

namespace eng {

class Dropdown;

namespace ui {

// Where an element goes in its parent (layout space: y up, pixels).
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};

    static Place centred(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
    // Anchored at a point of the parent (0,0 bottom-left .. 1,1 top-right), pivot at the same point.
    static Place at(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
    static Place top(Vec2 position, Vec2 size) { return at({0.5f, 1}, position, size); }
    static Place bottom(Vec2 position, Vec2 size) { return at({0.5f, 0}, position, size); }
    // The whole parent, less a margin all round.
    static Place fill(float margin = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}}; }
    void applyTo(RectTransform& rt) const;
};

// A screen-space canvas at the root.
Object& makeCanvas(World& world, const std::string& name, int sortingOrder = 0);
// A world-space canvas under an object (an enemy's health bar holder): size in canvas units, each
// worldUnitsPerPixel world units; drawn between the world and the screen UI.
Canvas& makeWorldCanvas(Object& parent, const std::string& name, Vec2 size, float worldUnitsPerPixel = 0.01f);

// An element with only a RectTransform (for grouping and sliding pages).
RectTransform& makeGroup(Object& parent, const std::string& name, const Place& place = Place::fill());
// A framed box that stops touches from reaching what is behind it.
Image& makePanel(Object& parent, const std::string& name, const Place& place);
// A picture; decorative by default (touches pass through it).
Image& makeImage(Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                 bool blocksTouches = false);
Text& makeLabel(Object& parent, const std::string& name, const std::string& text, const Place& place,
                int fontSize = 0);
Button& makeButton(Object& parent, const std::string& name, const std::string& caption, const Place& place);
// A picture button without a caption (round icons, framed power buttons): its own picture in every state,
// tinted by the theme while pressed or disabled.
Button& makeIconButton(Object& parent, const std::string& name, const std::string& sprite, const Place& place);
Slider& makeSlider(Object& parent, const std::string& name, const Place& place, float minValue = 0,
                   float maxValue = 1, float value = 0);
// A gauge: a slider without a knob that fingers do not move (health, mana, time, loading).
Slider& makeBar(Object& parent, const std::string& name, const Place& place, float maxValue = 1, float value = 0);
Dropdown& makeDropdown(Object& parent, const std::string& name, const std::vector<std::string>& options,
                       const Place& place);

// The parts of an open drop-down list.
Image& makeDropdownList(Object& parent, const std::string& name, const Place& place);
Button& makeDropdownItem(Object& parent, const std::string& name, const std::string& text, const Place& place,
                         bool chosen);

// The caption label of a button made here, or nullptr.
Text* captionOf(const Button& button);

}  // namespace ui
}  // namespace eng
