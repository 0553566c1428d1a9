#pragma once
// The look of menus built with ui_factory.hpp: one place for fonts, colours and the theme pictures
// (assets/ui). A picture left without a sprite draws a flat rounded shape in the theme colours instead,
// so a menu still looks finished if its pictures are missing.

#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"

#include <string>

namespace eng {

namespace theme {
inline constexpr const char* kFont = "DejaVuSans";
inline constexpr const char* kBoldFont = "DejaVuSans-Bold";
}  // namespace theme

// A theme picture, its own size in reference pixels and the edges that keep their size.
struct ThemePicture {
    std::string sprite;
    Vec2 size;
    SliceBorder border;
};

struct UiTheme {
    ThemePicture panel{"ui/panel.svg", {256, 256}, {40, 40, 40, 40}};
    ThemePicture button{"ui/button_normal.svg", {320, 104}, {44, 0, 44, 0}};
    std::string buttonPressedSprite = "ui/button_pressed.svg";
    std::string buttonDisabledSprite = "ui/button_disabled.svg";
    // The label sits on the button's face: fractions of its height left below and above the face.
    float buttonFaceBottom = 16.0f / 104;
    float buttonFaceTop = 4.0f / 104;
    // How far the face (and its label) moves while pressed, layout pixels, y up.
    Vec2 buttonPressedShift{0, -10};
    ThemePicture sliderTrack{"ui/slider_track.svg", {480, 32}, {16, 0, 16, 0}};
    ThemePicture sliderFill{"ui/slider_fill.svg", {480, 32}, {16, 0, 16, 0}};
    ThemePicture sliderKnob{"ui/slider_knob.svg", {64, 64}, {}};
    ThemePicture dropdown{"ui/dropdown.svg", {400, 88}, {24, 0, 88, 0}};
    ThemePicture dropdownList{"ui/dropdown_list.svg", {400, 256}, {24, 24, 24, 24}};
    ThemePicture dropdownItemSelected{"ui/dropdown_item_selected.svg", {376, 72}, {40, 0, 12, 0}};

    // Flat shapes, where a picture has no sprite.
    float cornerRadius = 18;
    float outlineWidth = 4;
    Color ink{0.169f, 0.114f, 0.227f, 1};           // #2b1d3a: outlines
    Color panelColor{0.165f, 0.129f, 0.314f, 0.96f};  // #2a2150
    Color buttonColor{0.482f, 0.294f, 0.820f, 1};     // #7b4bd1
    Color trackColor{0.106f, 0.082f, 0.2f, 1};        // #1b1533
    Color fillColor{1.0f, 0.878f, 0.541f, 1};         // #ffe08a
    Color knobColor{1.0f, 0.969f, 0.910f, 1};         // #fff7e8
    Color highlightColor{0.482f, 0.294f, 0.820f, 0.7f};
    // Tints of flat controls by state (pictured controls show their state in their pictures).
    Color pressedTint{0.82f, 0.78f, 0.86f, 1};
    Color disabledTint{0.55f, 0.55f, 0.6f, 0.6f};

    Color label{1.0f, 0.969f, 0.910f, 1};       // parchment on the night panels
    Color buttonText{1.0f, 0.969f, 0.910f, 1};
    Color disabledText{0.7f, 0.68f, 0.75f, 1};
    int labelSize = 36;
    int buttonTextSize = 40;
    int titleSize = 64;

    // The same theme with no pictures at all.
    static UiTheme flat();
};

// The game's theme; menus share one so a change of look is one edit.
UiTheme& uiTheme();

}  // namespace eng
