/*
 * Reads timed commands from text and plays them into the input queue as they fall due. parse()
 * splits taps and holds into a press and a release, sorts the steps by time and then has
 * indexTargets() number the distinct targets. play() walks the sorted steps once, with next_
 * marking the first one not yet played. Touches and key taps are pushed to the Input, where they
 * stay pending until its beginFrame(); the other steps go to onEvent.
 */
#include "engine/core/input_script.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Carriage returns count as blanks, so text with Windows line ends parses the same.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Returns the first word and leaves the remainder in s, so repeated calls walk along a line. With
// nothing left, both come back empty.
std::string_view takeWord(std::string_view& s) {
    s = trim(s);
    size_t end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return w;
}

// Accepts 0 to 1e7 and only if the whole word is a number: "1.5" passes, "1.5s" and "-1" do not.
// The copy gives strtod the terminating zero it needs.
std::optional<double> number(std::string_view w) {
    std::string text(w);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Written as !(v >= 0) so that NaN is refused too; the upper bound refuses infinity.
    if (text.empty() || end != text.c_str() + text.size() || !(v >= 0) || v > 1e7) return std::nullopt;
    return v;
}

// A signed number of seconds, for the clock: "+3600", "-60", "90".
std::optional<double> signedSeconds(std::string_view w) {
    if (w.empty()) return std::nullopt;
    // The sign is taken off here because number() refuses negatives: "-60" is read as 60 and
    // negated on return.
    const bool negative = w.front() == '-';
    if (w.front() == '+' || w.front() == '-') w.remove_prefix(1);
    auto v = number(w);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

// Takes the whole rest of the line, so a path with spaces needs no quotes. Both "screen" and
// nothing at all give the empty target, which means the screen.
std::string targetOf(std::string_view rest) {
    rest = trim(rest);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    if (rest == "screen") return {};
    return std::string(rest);
}

// A recording's header line ("seed 42"); any other comment says nothing to the program.
void readHeader(std::string_view line, InputScript::Recorded& recorded) {
    std::string_view rest = line;
    const std::string_view key = takeWord(rest);
    const std::string_view value = trim(rest);
    auto whole = [&](auto& out) {
        long long v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The value must be used up to its end: "42" is taken, "42x" leaves the field as it was.
        if (ec == std::errc() && end == value.data() + value.size()) out = v;
    };
    if (key == "seed") {
        // Read as unsigned, as the recorder writes it, so seeds above the signed range survive.
        unsigned long long v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec == std::errc() && end == value.data() + value.size()) recorded.seed = v;
    } else if (key == "step") {
        if (auto v = number(value); v && *v > 0) recorded.step = *v;
    } else if (key == "scene" && !value.empty()) {
        recorded.scene = std::string(value);
    } else if (key == "clock") {
        std::optional<long long> v;
        whole(v);
        if (v) recorded.clockTicks = *v;
    }
}

struct NamedAction {
    const char* name;
    InputAction action;
};
// The held side actions are pressed on their controls by path instead: their holds have a length.
constexpr NamedAction kTappedActions[] = {
    {"back", InputAction::Back}, {"pause", InputAction::Pause}, {"confirm", InputAction::Confirm},
    {"up", InputAction::Up},     {"down", InputAction::Down},   {"left", InputAction::Left},
    {"right", InputAction::Right},
};

}  // namespace

// Gives nothing for a word outside the table, which parse() then reports as an unknown action.
std::optional<InputAction> InputScript::actionNamed(std::string_view word) {
    for (const NamedAction& n : kTappedActions)
        if (word == n.name) return n.action;
    return std::nullopt;
}

const char* InputScript::nameOf(InputAction action) {
    for (const NamedAction& n : kTappedActions)
        if (n.action == action) return n.name;
    // The held side actions end up here, and the recorder skips an action without a word.
    return nullptr;
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error) {
    InputScript script;
    int lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        // Has to come before the cut at '#' below, which would remove the header. Header comments
        // are taken from any line, and a later valid one replaces an earlier one.
        if (std::string_view header = trim(line); header.substr(0, 2) == "# ") readHeader(header.substr(2), script.recorded_);
        // The cut ignores quotes, so a target or file name cannot contain '#'.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            // One bad line gives up the whole script. Blank and comment lines are counted, so the
            // number matches the text.
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        std::string_view rest = line;
        auto t = number(takeWord(rest));
        if (!t) return fail("a line starts with its time in seconds");
        std::string_view verb = takeWord(rest);
        if (verb == "press" || verb == "release") {
            script.steps_.push_back({*t, verb == "press" ? Action::Press : Action::Release, targetOf(rest)});
        } else if (verb == "tap") {
            std::string target = targetOf(rest);
            script.steps_.push_back({*t, Action::Press, target});
            // The tiny offset sorts the release after its press: a tap at 4.0 becomes a press at
            // 4.0 and a release at 4.000001.
            script.steps_.push_back({*t + 1e-6, Action::Release, target});
        } else if (verb == "hold") {
            auto len = number(takeWord(rest));
            if (!len) return fail("hold needs its length in seconds");
            std::string target = targetOf(rest);
            script.steps_.push_back({*t, Action::Press, target});
            // This release may belong after steps from later lines: "3.0 hold 1.5" lets go at 4.5,
            // behind a tap at 4.0. The sort below puts it in place.
            script.steps_.push_back({*t + *len, Action::Release, target});
        } else if (verb == "background" || verb == "foreground") {
            script.steps_.push_back({*t, verb == "background" ? Action::Background : Action::Foreground, {}});
        } else if (verb == "clock") {
            auto by = signedSeconds(takeWord(rest));
            if (!by) return fail("clock needs the seconds it moves by (clock +3600, clock -60)");
            Step step{*t, Action::Clock, {}};
            step.seconds = *by;
            script.steps_.push_back(step);
        } else if (verb == "screenshot") {
            std::string file = targetOf(rest);
            if (file.empty()) return fail("screenshot needs the file to write");
            script.steps_.push_back({*t, Action::Screenshot, file});
        } else if (auto action = actionNamed(verb)) {
            Step step{*t, Action::Tap, {}};
            step.input = *action;
            script.steps_.push_back(step);
        } else {
            return fail("unknown action '" + std::string(verb) +
                        "' (press, release, tap, hold, background, foreground, clock, screenshot, back, pause, "
                        "confirm, up, down, left, right)");
        }
    }
    // A stable sort keeps steps with equal times in the order they were written.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.time < b.time; });
    // Must follow the sort, because targetOf_ is matched to steps_ by position.
    script.indexTargets();
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), error);
}

void InputScript::indexTargets() {
    // Every step gets an entry, even one without a control, so that targetOf_[i] belongs to
    // steps_[i]. Steps with equal target strings share one index, and with it one finger.
    for (const Step& step : steps_) {
        auto it = std::find(targets_.begin(), targets_.end(), step.target);
        if (it == targets_.end()) it = targets_.insert(targets_.end(), step.target);
        targetOf_.push_back(static_cast<size_t>(it - targets_.begin()));
    }
    pressed_.assign(targets_.size(), 0);
    pressedThisFrame_.assign(targets_.size(), 0);
    pressedAt_.assign(targets_.size(), Vec2{});
}

bool InputScript::takesScreenshots() const {
    return std::any_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.action == Action::Screenshot; });
}

// Meant to be called once per frame with a time that does not go back, since played steps are not
// visited again.
void InputScript::play(double now, Input& input, const Locator& locate) {
    // One release per frame at most for a given finger: a tap is a press, then a release next frame.
    std::fill(pressedThisFrame_.begin(), pressedThisFrame_.end(), 0);
    // The small tolerance keeps a step from slipping a frame when rounding leaves `now` just short
    // of its time.
    while (next_ < steps_.size() && steps_[next_].time <= now + 1e-9) {
        const Step& s = steps_[next_];
        const size_t target = targetOf_[next_];
        // Stops without advancing, so the release and all steps behind it wait for the next call
        // and order is kept. A tap's press goes out now; the next call clears the flag and sends
        // the release.
        if (s.action == Action::Release && pressedThisFrame_[target]) break;
        // Advanced before the step is handled, so one that is skipped below is not tried again,
        // such as a press whose control is not there.
        ++next_;
        if (s.action == Action::Tap) {
            // Pressed and let go within the frame, as a key tapped between two frames is.
            input.push(ActionEvent{s.input, true});
            input.push(ActionEvent{s.input, false});
            continue;
        }
        if (s.action != Action::Press && s.action != Action::Release) {
            if (onEvent)
                onEvent(s);
            else
                log::warn("script: nothing here carries out the step at " + std::to_string(s.time) + " s");
            continue;
        }
        PointerEvent e;
        // Numbering from 1000 keeps these apart from the negative pointer ids that Input reserves.
        e.pointer = 1000 + static_cast<int64_t>(target);  // every target is its own finger
        if (s.action == Action::Press) {
            // The screen is pressed at the keyboard's spot; any other target is located at this
            // moment, so it has to be on the canvas when its step falls due. Without a locator no
            // control is found.
            std::optional<Vec2> at = s.target.empty() ? std::optional<Vec2>(input.keyboardPointerPosition)
                                                      : (locate ? locate(s.target) : std::nullopt);
            if (!at) {
                log::warn("script: no control at " + s.target);
                continue;
            }
            e.type = PointerEvent::Type::Down;
            e.position = *at;
            pressed_[target] = 1;
            pressedAt_[target] = *at;
            pressedThisFrame_[target] = 1;
        } else {
            if (!pressed_[target]) continue;  // never pressed: nothing to release
            e.type = PointerEvent::Type::Up;
            // Lets go where the press landed, so the release works even if the control has since
            // moved or gone.
            e.position = pressedAt_[target];
            pressed_[target] = 0;
        }
        input.push(e);
    }
}

}  // namespace eng
