#pragma once
// Writes a session's input as an input script (see input_script.hpp), so that a player's bug report can
// be played again frame for frame with --script on the same build: its header names the seed, the logic
// step, the scene it started in and the device clock's start, and every touch is written as a press and a
// release of the control it landed on (or of the screen), at a time inside the logic step that took it.
//
// Touches are named before the step that takes them, from what is laid out then, as the UI routes them.
// A touch that lands where no control takes fingers did nothing and is not written. Several fingers on
// one control are one press, from the first down to the last up.

#include "engine/core/input.hpp"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class InputRecorder {
public:
    // The control a touch at this point lands on, as a hierarchy path: "" for the screen itself (the
    // control under the keyboard's spot), nullopt-like "-" when nothing there takes fingers.
    using Namer = std::function<std::string(Vec2 position)>;
    static constexpr const char* kNothing = "-";

    struct Header {
        uint64_t seed = 0;
        double step = 0;
        std::string scene;        // "" for the intro
        int64_t clockTicks = 0;   // the device's wall clock at the start
    };

    // Creates (or replaces) the file and writes the header; false with `error` set when it cannot.
    bool open(const std::string& path, const Header& header, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    void close();
    ~InputRecorder() { close(); }

    // The touches the step starting at `stepStart` (world's real time) is about to take.
    void beforeStep(double stepStart, double step, const std::vector<PointerEvent>& pending, const Namer& name);
    // The key and pad actions it is about to take, each press as the script's tap ("back", "down"...);
    // the held side actions press their buttons with fingers of their own and are written as those.
    void beforeStep(double stepStart, double step, const std::vector<ActionEvent>& pending);
    // A step that is not a touch, in the script's words ("background", "clock +3600"), at that time.
    void note(double time, std::string_view line);

private:
    void write(double time, std::string_view verb, std::string_view target);
    struct Held {
        int64_t pointer;
        std::string target;
    };
    std::FILE* file_ = nullptr;
    std::vector<Held> held_;
};

}  // namespace eng
