#pragma once
// The main menu's timed reward: the get-crystals button is usable once a five-hour countdown has run
// out. The countdown runs one second per second while the menu is shown and, while the app is in the
// background or closed, by the device's wall clock, applied when the menu starts or the app comes back.
//
// The save holds the seconds left and the moment they were true. Each stretch of time is counted once:
// whenever time is applied or the countdown is saved, the stored moment moves to now. Whatever the
// file or the clock says, the countdown stays within 0 to 18000 s; a clock set back changes nothing,
// a clock set forward counts as time passed.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <cstdint>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class OfflineTimer : public eng::Component {
public:
    static constexpr int kCountdownSeconds = 18000;

    int TimerLenght = kCountdownSeconds;
    std::int64_t lastMinimize = 0;  // local moment, in ticks
    double minimizedSeconds = 0;
    int focusCounter = 0;
    int pauseCounter = 0;
    eng::Ref<eng::Text> counterText;
    eng::Ref<eng::Button> GetCrystalsButton;

    void onStart() override;
    void update() override;
    void onDestroy() override;

    // The app goes to the background (also called by the pause event).
    void GoToMinimize();
    // Applies the time since the stored moment: 1 when the app comes back, 2 at the start; any other
    // value does nothing.
    void GoToMaximize(int focusOrStart);
    // The reward is taken: five hours again.
    void resetTimer();

    // "05:00:00" for 18000 s.
    static std::string countdownText(int seconds);

private:
    eng::Sequence StartCounter();
    void writeLabel();
    bool usable() const { return TimerLenght <= 0; }
    // Moves the stored moment to now, in the state object and here.
    void markNow();
    int listener_ = 0;
};

}  // namespace game
