#pragma once
// The look of menus built with ui_factory.hpp: one place for fonts, colours, corner shapes and the theme
// pictures. A picture path left empty draws the flat rounded shape in the theme colour instead, so a menu
// looks finished before (and without) its pictures.

#include "engine/core/math.hpp"

#include <string>

namespace eng {

namespace theme {
inline constexpr const char* kFont = "DejaVuSans";
inline constexpr const char* kBoldFont = "DejaVuSans-Bold";
}  // namespace theme

struct UiTheme {
    // Pictures below assets/ (nine-sliced where they frame a box).
    std::string panelSprite;
    std::string buttonSprite;
    std::string buttonPressedSprite;
    std::string buttonDisabledSprite;
    std::string sliderTrackSprite;
    std::string sliderFillSprite;
    std::string sliderKnobSprite;
    std::string dropdownSprite;
    float sliceBorder = 24;     // corner size of nine-sliced pictures, layout pixels
    float sliceFraction = 0.25f;

    // Flat shapes.
    float cornerRadius = 18;
    float outlineWidth = 4;
    Color ink{0.169f, 0.114f, 0.227f, 1};           // outlines and text on light faces
    Color panel{0.165f, 0.129f, 0.314f, 0.96f};      // night violet
    Color panelRaised{0.231f, 0.184f, 0.420f, 1};
    Color button{0.949f, 0.757f, 0.306f, 1};         // gold
    Color buttonText{0.169f, 0.114f, 0.227f, 1};
    Color label{1.0f, 0.969f, 0.910f, 1};            // parchment
    Color track{0.106f, 0.082f, 0.2f, 1};
    Color fill{1.0f, 0.878f, 0.541f, 1};
    Color knob{1.0f, 0.969f, 0.910f, 1};
    Color pressedTint{0.82f, 0.78f, 0.86f, 1};
    Color disabledTint{0.55f, 0.55f, 0.6f, 0.6f};

    int labelSize = 36;
    int buttonTextSize = 40;
    int titleSize = 64;
};

// The game's theme; menus share one so a change of look is one edit.
UiTheme& uiTheme();

}  // namespace eng
