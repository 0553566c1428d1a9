/*
 * Supplies the theme that menus share as one mutable instance, and a variant whose empty sprites
 * select flat shapes.
 */
#include "engine/ui/ui_theme.hpp"

namespace eng {

UiTheme UiTheme::flat() {
    UiTheme t;
    for (ThemePicture* p : {&t.panel, &t.button, &t.sliderTrack, &t.sliderFill, &t.sliderKnob, &t.dropdown,
                            &t.dropdownList, &t.dropdownItemSelected})
        p->sprite.clear();
    t.buttonPressedSprite.clear();
    t.buttonDisabledSprite.clear();
    // Without a picture the face is the whole button, so no inset.
    t.buttonFaceBottom = t.buttonFaceTop = 0;
    t.buttonPressedShift = {0, -3};
    return t;
}

UiTheme& uiTheme() {
    static UiTheme theme;
    return theme;
}

}  // namespace eng
