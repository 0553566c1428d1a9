#pragma once
// Scripted input for development runs and end-to-end tests: presses, holds and releases of the screen
// or of a UI control named by its hierarchy path, at given times.
//
// One command per line; '#' starts a comment; times are seconds since the run started:
//   0.5  press                      # press the screen (the full-screen hold area)
//   2.0  release
//   3.0  hold 1.5                   # press the screen now, release it 1.5 s later
//   4.0  tap UI/Main Menu/Start     # press and release a control (released the next frame)
//   5.0  press UI/HUD/Power Light   # every target is its own finger: screen and buttons can overlap
//   5.4  release UI/HUD/Power Light
//   6.0  background                 # the app goes to the background (the OS's notice)...
//   6.5  clock +3600                # ...the device's clock moves on an hour (or back: clock -3600)...
//   7.0  foreground                 # ...and the app comes back
//   7.5  screenshot shots/menu.png  # a PNG of the frame drawn at that moment
//   8.0  back                       # the phone's back key (Escape): pause, a page back, the quit question
//   8.5  down                       # a menu step (up, down, left, right), confirm, pause: a key or pad tap
// A recording (--record) starts with header comments the program takes up when its command line does
// not say otherwise: "# seed N", "# step S" (the frame time), "# scene NAME", "# clock TICKS" (the device's
// wall clock at the start, in its save ticks).
// Background, foreground, clock and screenshot are the program's to carry out (see onEvent); the
// script only says when.

#include "engine/core/input.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class InputScript {
public:
    enum class Action { Press, Release, Background, Foreground, Clock, Screenshot, Tap };
    struct Step {
        double time = 0;
        Action action = Action::Press;
        std::string target;  // the control (empty = the screen), or the screenshot's file
        double seconds = 0;  // how far the clock moves
        InputAction input = InputAction::Back;  // for Tap: the key or pad button tapped
    };
    // The script's word for an action ("back", "confirm", ...) and back.
    static std::optional<InputAction> actionNamed(std::string_view word);
    static const char* nameOf(InputAction action);
    // Called for every due step that is not a touch; without one such steps are logged and skipped.
    std::function<void(const Step&)> onEvent;
    bool takesScreenshots() const;
    // What a recording's header says of the run it was made in.
    struct Recorded {
        std::optional<uint64_t> seed;
        std::optional<double> step;
        std::optional<std::string> scene;
        std::optional<int64_t> clockTicks;
    };
    const Recorded& recorded() const { return recorded_; }
    // Where a control is on the canvas now, or nothing if it is not there.
    using Locator = std::function<std::optional<Vec2>(std::string_view path)>;

    // Parses the text; on a bad line returns nothing and sets error to "line N: reason".
    static std::optional<InputScript> parse(std::string_view text, std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    // Pushes every step due by `now` into the input queue.
    void play(double now, Input& input, const Locator& locate);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    void indexTargets();
    std::vector<Step> steps_;
    Recorded recorded_;
    size_t next_ = 0;
    // Per step, its target's index; per target, whether and where it is pressed. Made at parse time,
    // so playing allocates nothing frame after frame.
    std::vector<size_t> targetOf_;
    std::vector<std::string> targets_;
    std::vector<char> pressed_;
    std::vector<char> pressedThisFrame_;
    std::vector<Vec2> pressedAt_;
};

}  // namespace eng
