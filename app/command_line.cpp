/*
 * Turns the argument list into Options, left to right, and stops at the first error, which travels
 * back in ParseResult beside the options read so far. An option that takes a value uses the next
 * argument, whatever it looks like. Repeating such an option replaces its earlier value, except
 * for test options, which add up. A number reaches Options only after parseNumber and the option's
 * own range check have accepted it.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Succeeds only when the number uses up the whole text, so "12x" fails. A failed call may still
// have written to `out` ("12x" leaves 12 in an integer), which is why callers parse into a local
// first.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    // Without this, strtod would stop at the end of the empty text, pass the whole-text test and
    // give 0.
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // strtod also reads "nan" and "inf", and turns 1e999 into infinity. A NaN would slip
        // through the callers' `s <= 0` checks, since every ordering comparison with it is false.
        if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // from_chars takes no leading space or plus sign, and no minus for an unsigned type, so a
        // seed of -1 is refused. A value too large for the type comes back as an error code.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

}  // namespace

std::string usage() {
    return "usage: starhollow [options]\n"
           "  --data-dir DIR      saves and the log go to DIR instead of the app's data folder\n"
           "  --asset-dir DIR     read sprites, sounds and fonts from DIR instead of the game's own\n"
           "  --headless          no window and no sound; the same game\n"
           "  --seed N            seed of the random source\n"
           "  --fixed-dt S        every frame advances exactly S seconds (deterministic runs)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds\n"
           "  --scene NAME        start in scene NAME instead of the intro\n"
           "  --script FILE       play scripted input from FILE (see README)\n"
           "  --record FILE       write this session's input to FILE, as a script that replays it\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --test-option NAME  switch used by end-to-end tests (e.g. immortal)\n"
           "  --help              this text\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index onto the value, so the next turn starts at the argument
            // after it.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so an unknown option later in the line still ends in an
            // error.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--asset-dir") {
            if (!value(o.assetDir)) return r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--record") {
            if (!value(o.record)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--test-option") {
            if (!value(v)) return r;
            o.testFlags.push_back(v);
        } else if (a == "--seed") {
            unsigned long long n = 0;
            if (!value(v)) return r;
            // The comma stores the message first, then returns `r` with it.
            if (!parseNumber(v, n)) return r.error = "--seed needs a whole number, not '" + v + "'", r;
            o.seed = n;
        } else if (a == "--fixed-dt") {
            double s = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, s) || s <= 0 || s > 1) return r.error = "--fixed-dt needs seconds in (0, 1], not '" + v + "'", r;
            o.fixedDt = s;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 1) return r.error = "--frames needs a whole number above 0, not '" + v + "'", r;
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, s) || s <= 0) return r.error = "--seconds needs a positive number, not '" + v + "'", r;
            o.seconds = s;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace app
