#include "game/menu/offline_timer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/app_events.hpp"
#include "engine/platform/device_clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_date.hpp"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

// The device's local moment now, read the way a saved moment is read back.
std::int64_t localNow() { return decodeLocalMoment(encodeLocalMoment(eng::utcTicksNow())); }

}  // namespace

std::string OfflineTimer::countdownText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void OfflineTimer::onStart() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) {
        eng::log::warn("OfflineTimer: no GameStats, the countdown is not kept");
    } else {
        TimerLenght = std::clamp(stats->timedReward, 0, kCountdownSeconds);
        if (TimerLenght != stats->timedReward)
            eng::log::warn("OfflineTimer: saved countdown " + std::to_string(stats->timedReward) +
                           " s is outside 0 to 18000; it counts as " + std::to_string(TimerLenght));
        lastMinimize = decodeLocalMoment(stats->timedRewardLastDate);
    }
    GoToMaximize(2);
    startSequence(StartCounter());
    if (auto* events = world().system<eng::AppEvents>()) {
        eng::Ref<OfflineTimer> self(this);
        listener_ = events->lifecycle().addListener([self](eng::AppEvent e) {
            if (!self) return;
            if (e == eng::AppEvent::Paused) {
                self->GoToMinimize();
                eng::log::info("minimized");
            } else if (e == eng::AppEvent::Resumed) {
                self->GoToMaximize(1);
                if (GameStats::stats) GameStats::stats->SaveStats();
            }
        });
    } else {
        eng::log::warn("OfflineTimer: the world hears no app events; time in the background is counted at the next start");
    }
    if (GetCrystalsButton) GetCrystalsButton->interactable = usable();
    writeLabel();
}

void OfflineTimer::onDestroy() {
    if (listener_ == 0) return;
    if (auto* events = world().system<eng::AppEvents>()) events->lifecycle().removeListener(listener_);
    listener_ = 0;
}

void OfflineTimer::markNow() {
    lastMinimize = localNow();
    if (GameStats::stats) GameStats::stats->timedRewardLastDate = encodeLocalMoment(eng::utcTicksNow());
}

void OfflineTimer::GoToMinimize() {
    markNow();
    ++pauseCounter;
    if (GameStats* stats = GameStats::stats.get()) {
        stats->timedReward = std::max(TimerLenght, 0);
        stats->SaveStats();
    }
}

void OfflineTimer::GoToMaximize(int focusOrStart) {
    if (focusOrStart != 1 && focusOrStart != 2) return;
    const std::int64_t elapsedTicks = localNow() - lastMinimize;
    minimizedSeconds = static_cast<double>(elapsedTicks) / kTicksPerSecond;
    // Seconds are cut to the countdown's length before they become an int: the time since the earliest
    // moment is some 6e10 s.
    if (elapsedTicks >= 0) {
        const std::int64_t seconds = std::min<std::int64_t>(elapsedTicks / kTicksPerSecond, kCountdownSeconds);
        TimerLenght = std::max(TimerLenght - static_cast<int>(seconds), 0);
    }
    ++focusCounter;
    // This stretch is counted: the next return or start measures from here.
    markNow();
    if (GameStats* stats = GameStats::stats.get()) {
        stats->timedReward = TimerLenght;
        stats->SaveStats();
    }
}

void OfflineTimer::resetTimer() {
    TimerLenght = kCountdownSeconds;
    if (GetCrystalsButton) GetCrystalsButton->interactable = false;
    writeLabel();
}

void OfflineTimer::update() {
    if (TimerLenght > 0) {
        if (GetCrystalsButton) GetCrystalsButton->interactable = false;
    } else {
        if (GetCrystalsButton) GetCrystalsButton->interactable = true;
        TimerLenght = 0;
    }
}

void OfflineTimer::writeLabel() {
    if (!counterText) return;
    if (usable()) {
        // French reads the English, as its table does: keeping the last text would leave a countdown up
        // over a reward that is ready.
        const int language = GameStats::stats ? GameStats::stats->LanguageSelect : kEnglish;
        if (language == kEnglish || language == kFrench) counterText->text = "WATCH AD";
        if (language == kSpanish) counterText->text = "VER AD";
        return;
    }
    counterText->text = countdownText(TimerLenght);
}

eng::Sequence OfflineTimer::StartCounter() {
    for (;;) {
        co_await eng::WaitSeconds{1};
        if (GameStats* stats = GameStats::stats.get()) {
            stats->timedReward = std::max(TimerLenght, 0);
            // The saved seconds are true as of now: a later start counts only the time after this.
            markNow();
            stats->SaveStats();
        }
        writeLabel();
        if (TimerLenght > 0) --TimerLenght;
    }
}

}  // namespace game
