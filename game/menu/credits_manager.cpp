/*
 * Plays the end of the game as one chain: onCreate prepares the audio and the saved state, the end
 * of the video (or its absence) calls startCredits, that starts the ShowCredits sequence, and the
 * sequence finishes in LoadMenu. Skip cuts into the chain at either phase, with IsWatchingOutro
 * telling it which one is running. creditsStarted_ and leaving_ are set once and not cleared here,
 * so each step runs once however many triggers reach it.
 */
#include "game/menu/credits_manager.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/video/video_player.hpp"
#include "game/core/scenes.hpp"
#include "game/core/show.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void CreditsManager::onCreate() {
    IsWatchingOutro = true;
    if (!mainMixer)
        if (auto* audio = world().system<eng::AudioSystem>()) mainMixer = &audio->mixer();
    if (mainMixer) {
        mainMixer->setFloat(eng::AudioMixer::kMusicVolume, 0);
        mainMixer->setFloat(eng::AudioMixer::kMainMixer, 0);
    }
    // The game is over: the menu must not offer to continue it.
    if (GameStats* stats = GameStats::stats.get()) {
        stats->RunInProgress = false;
        stats->SaveStats();
    }
    if (video1) {
        video1->addEndListener([this](eng::VideoPlayer&) { startCredits(); });
    } else {
        eng::log::warn("CreditsManager: no outro video, the credits begin at once");
        startCredits();
    }
}

void CreditsManager::startCredits() {
    // A second call would run another ShowCredits over the same pages and the same fade.
    if (creditsStarted_) return;
    creditsStarted_ = true;
    IsWatchingOutro = false;
    startSequence(ShowCredits());
}

void CreditsManager::fade(float to) {
    // Half the transition is fading: with transitiontime 2 the fade takes 1 s, so the 2 s wait
    // after fade(1) leaves 1 s of full black before the pages are swapped.
    if (FadeToBlack) eng::tween::value(*FadeToBlack, &FadeToBlack->alpha, to, transitiontime / 2);
}

eng::Sequence CreditsManager::ShowCredits() {
    const float T = transitiontime;
    eng::log::info("start credits");
    fade(1);
    co_await eng::WaitSeconds{T};

    eng::log::info("black 1");
    // Removed only once the screen is black, so the cut from video to page is not seen.
    if (video1) video1->remove();
    show(Credits_1, true);
    fade(0);
    co_await eng::WaitSeconds{T / 2};
    eng::log::info("credits 1");
    // Counted from the end of the fade-in, so Credits1Time is the time the page stands fully
    // visible.
    co_await eng::WaitSeconds{Credits1Time};

    fade(1);
    co_await eng::WaitSeconds{T};
    eng::log::info("black 2");
    show(Credits_1, false);
    show(Credits_2, true);
    fade(0);
    co_await eng::WaitSeconds{T / 2};
    eng::log::info("credits 2");
    co_await eng::WaitSeconds{Credits2Time};

    fade(1);
    co_await eng::WaitSeconds{T};
    eng::log::info("black 2");
    show(Credits_2, false);
    show(Credits_3, true);
    fade(0);
    co_await eng::WaitSeconds{T / 2};
    eng::log::info("credits 3");
    co_await eng::WaitSeconds{Credits3Time};

    fade(1);
    co_await eng::WaitSeconds{T};
    eng::log::info("black 3");
    show(Credits_2, false);
    show(Credits_3, false);
    eng::log::info("End");
    LoadMenu();
}

void CreditsManager::LoadMenu() {
    // Skip does not stop ShowCredits, so the sequence can still arrive here while the menu is
    // loading; the flag prevents a second load.
    if (leaving_) return;
    leaving_ = true;
    startSequence(loadScene(world(), scenes::kMainMenuIndex, loadingScreen, slider));
}

void CreditsManager::Skip() {
    if (IsWatchingOutro && video1) {
        // The target lies at or past the end from any position: 10 s into a 60 s video it is 70 s.
        // The pages then begin through the end listener, not from here.
        video1->seek(video1->currentTime() + video1->length());
        return;
    }
    LoadMenu();
}

}  // namespace game
