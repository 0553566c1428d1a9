/*
 * Hooks a private sink into the engine's logger while a LogCapture lives and stores the text of
 * each message that reaches it, so the capture must exist before the code under test logs.
 */
#include "support/log_capture.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace testing_support {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    // The payload is the bare message, without the time or level a pattern adds, so tests can
    // compare exact texts.
    void sink_it_(const spdlog::details::log_msg& msg) override { lines.emplace_back(msg.payload.begin(), msg.payload.end()); }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { eng::log::logger().sinks().push_back(sink_); }

LogCapture::~LogCapture() {
    auto& sinks = eng::log::logger().sinks();
    // Erasing by pointer identity leaves the other sinks attached, another live capture's
    // included.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

const std::vector<std::string>& LogCapture::lines() const { return sink_->lines; }

bool LogCapture::contains(std::string_view exact) const { return count(exact) > 0; }

bool LogCapture::containsSubstring(std::string_view part) const {
    return std::any_of(sink_->lines.begin(), sink_->lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

size_t LogCapture::count(std::string_view exact) const {
    return static_cast<size_t>(std::count(sink_->lines.begin(), sink_->lines.end(), exact));
}

void LogCapture::clear() { sink_->lines.clear(); }

}  // namespace testing_support
