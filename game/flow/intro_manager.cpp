/*
 * Labels the skip button once at start and sends both ways out, the clip's end and the button,
 * into LoadMenu, which stops playback and starts the loading sequence.
 */
#include "game/flow/intro_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "game/core/scenes.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void IntroManager::onStart() {
    MainMenuName = std::string(scenes::kMainMenu);
    const int language = GameStats::stats ? GameStats::stats->LanguageSelect : 0;
    if (SkipText) {
        // Codes 0, 1 and 2 choose the label; another value keeps the authored text. Without
        // GameStats the code is 0.
        if (language == 0) SkipText->text = English_Skip;
        if (language == 1) SkipText->text = Español_Skip;
        if (language == 2) SkipText->text = Frances_Skip;
    }
    if (video1) {
        eng::Ref<IntroManager> self(this);
        video1->addEndListener([self](eng::VideoPlayer&) {
            if (self) self->LoadMenu();
        });
    } else {
        eng::log::warn("IntroManager: no intro video, the skip button is the way on");
    }
}

void IntroManager::LoadMenu() {
    // The clip's end and a skip in the same moment would load the menu twice.
    if (leaving_) return;
    leaving_ = true;
    if (myVideoPlayer) myVideoPlayer->stop();
    // Skipped when both links name one player, which the line above has stopped.
    if (video1 && video1 != myVideoPlayer) video1->stop();
    startSequence(loadScene(world(), kMainMenuBuildIndex, loadingScreen, loadSlider));
}

}  // namespace game
