#include "engine/ui/ui_theme.hpp"

namespace eng {

UiTheme& uiTheme() {
    static UiTheme theme;
    return theme;
}

}  // namespace eng
