#include "content/scenes/main_menu_back.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/back_navigation.hpp"
#include "engine/ui/button.hpp"

namespace content {

namespace {

using Layer = eng::BackNavigation::Layer;

struct MenuPage {
    const char* page;
    const char* closer;  // nullptr: back waits for the page's own answer
    Layer layer;
};

// Later rows lie over earlier ones within a layer.
constexpr MenuPage kPages[] = {
    {"UI/Crystal Store", "UI/Crystal Store/Back", Layer::Page},
    {"UI/Crystal Store/Rune Forge Page", "UI/Crystal Store/Rune Forge Page/Back", Layer::Page},
    {"UI/Skin Menu/Skins Page", "UI/Skin Menu/Skins Page/Back", Layer::Page},
    {"UI/Rune Slot Chooser", "UI/Rune Slot Chooser/Back", Layer::Window},
    {"UI/Options", "UI/Options/Back", Layer::Window},
    {"UI/Select Language", nullptr, Layer::Window},
};

}  // namespace

void wireMainMenuBack(eng::World& world, eng::Object& canvas, eng::BackNavigation& back) {
    // The canvas's windows in drawing order: a later one lies over an earlier one.
    for (eng::Object* window : canvas.children())
        if (eng::Object* close = window->findChild("Frame/Back"))
            if (auto* button = close->get<eng::Button>()) back.add(*window, button, Layer::Window);
    for (const MenuPage& p : kPages) {
        eng::Object* page = world.findByPath(p.page);
        eng::Button* closer = nullptr;
        if (p.closer)
            if (eng::Object* o = world.findByPath(p.closer)) closer = o->get<eng::Button>();
        if (!page || (p.closer && !closer)) {
            eng::log::warn(std::string("Main menu: back has no page at ") + p.page);
            continue;
        }
        back.add(*page, closer, p.layer);
    }
}

}  // namespace content
