/*
 * Turns pending pointer and action events into lines of an input script. open() comes first, since
 * without a file the writing calls return at once. Before each logic step the caller passes the
 * pending events, and held_ remembers which pointer is down on which target between steps.
 */
#include "engine/core/input_recorder.hpp"

#include "engine/core/input_script.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {

bool InputRecorder::open(const std::string& path, const Header& header, std::string& error) {
    // Ends an earlier recording and forgets its held fingers, so their releases cannot reach the
    // new file.
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::fprintf(file_, "# Starhollow input recording: play it again with --script on the same build\n");
    // 17 significant digits let the step read back as exactly the same double.
    std::fprintf(file_, "# seed %llu\n# step %.17g\n", static_cast<unsigned long long>(header.seed), header.step);
    if (!header.scene.empty()) std::fprintf(file_, "# scene %s\n", header.scene.c_str());
    std::fprintf(file_, "# clock %lld\n", static_cast<long long>(header.clockTicks));
    std::fflush(file_);
    return true;
}

void InputRecorder::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    held_.clear();
}

void InputRecorder::write(double time, std::string_view verb, std::string_view target) {
    if (!file_) return;
    // A string_view need not end in a zero, so its length goes in as the precision.
    std::fprintf(file_, "%.6f %.*s", time, static_cast<int>(verb.size()), verb.data());
    if (!target.empty()) std::fprintf(file_, " %.*s", static_cast<int>(target.size()), target.data());
    std::fputc('\n', file_);
    // A crash or a kill must not lose what led to it.
    std::fflush(file_);
}

void InputRecorder::note(double time, std::string_view line) {
    if (!file_) return;
    std::fprintf(file_, "%.6f %.*s\n", time, static_cast<int>(line.size()), line.data());
    std::fflush(file_);
}

void InputRecorder::beforeStep(double stepStart, double step, const std::vector<ActionEvent>& pending) {
    if (!file_) return;
    // Only the press is written, because the script's word already plays as a press and a release.
    for (const ActionEvent& e : pending)
        if (const char* word = InputScript::nameOf(e.action); word && e.down) write(stepStart + step * 0.5, word, {});
}

void InputRecorder::beforeStep(double stepStart, double step, const std::vector<PointerEvent>& pending, const Namer& name) {
    if (!file_) return;
    // Halfway into the step: the script plays what is due by the step's end, so it lands in this one.
    const double at = stepStart + step * 0.5;
    auto heldOn = [&](const std::string& target) {
        return std::count_if(held_.begin(), held_.end(), [&](const Held& h) { return h.target == target; });
    };
    for (const PointerEvent& e : pending) {
        auto mine = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.pointer == e.pointer; });
        if (e.type == PointerEvent::Type::Down) {
            if (mine != held_.end()) continue;  // already down: the platform never sends two
            std::string target = name ? name(e.position) : std::string();
            if (target == kNothing) continue;
            // Counted before this finger is added. Two fingers down on one target find 0, then 1,
            // so only the first writes a press; lifting them leaves 1, then 0, so only the last
            // writes a release.
            if (heldOn(target) == 0) write(at, "press", target);
            held_.push_back({e.pointer, std::move(target)});
        } else if (e.type == PointerEvent::Type::Up) {
            // The finger was never recorded as down, for instance because it landed where the
            // namer gave kNothing.
            if (mine == held_.end()) continue;
            // Copied out first, since erasing the entry destroys its string.
            const std::string target = mine->target;
            held_.erase(mine);
            if (heldOn(target) == 0) write(at, "release", target);
        }
    }
}

}  // namespace eng
