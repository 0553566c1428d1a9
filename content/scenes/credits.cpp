#include "content/scenes/credits.hpp"

#include "content/scenes/scene_change_screens.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/flow/scene_loading.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

constexpr int kMainMenuBuildIndex = 1;

// Back to the main menu when the page has been read, or when the button says so; once only.
class CreditsPage : public eng::Component {
public:
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> slider;

    void onStart() override { invoke(kCreditsSeconds, [this] { LoadMenu(); }); }
    void LoadMenu() {
        if (leaving_) return;
        leaving_ = true;
        startSequence(game::loadScene(world(), kMainMenuBuildIndex, loadingScreen, slider));
    }

private:
    bool leaving_ = false;
};

}  // namespace

void buildCredits(eng::World& world) {
    buildMenuAudio(world, {});
    eng::Object& canvas = ui::makeCanvas(world, "UI", 10);
    buildMenuBackdrop(canvas, eng::Color{0.8f, 0.72f, 1.0f, 1});
    eng::Object& page = ui::makeGroup(canvas, "Credits").gameObject();
    ui::makeImage(page, "Title", "ui/title_logo.svg", Place::top({0, -80}, {1100, 330}));
    ui::makeLabel(page, "Thanks", "Thank you for playing!", Place::centred({0, -20}, {1200, 100}), 64).bold = true;
    eng::Button& back = ui::makeButton(page, "Main Menu", "Main Menu", Place::bottom({0, 100}, {460, 130}));
    LoadingScreen loading = buildLoadingScreen(canvas);

    auto& credits = world.create("Credits").add<CreditsPage>();
    credits.loadingScreen = loading.screen;
    credits.slider = loading.slider;
    eng::Ref<CreditsPage> creditsRef(&credits);
    back.onClick.addListener([creditsRef] {
        if (creditsRef) creditsRef->LoadMenu();
    });
}

}  // namespace content
