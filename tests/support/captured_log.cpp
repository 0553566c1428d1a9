/*
 * Swaps spdlog's default logger for one that writes bare messages into a string stream, and puts
 * the old one back on destruction. The queries split that stream's text into lines afresh on each
 * call.
 */
#include "support/captured_log.hpp"

#include <sstream>

#include <spdlog/spdlog.h>

namespace testsupport {

CapturedLog::CapturedLog() : previous_(spdlog::default_logger()), stream_(std::make_shared<std::ostringstream>()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(*stream_);
    sink->set_pattern("%v");
    auto logger = std::make_shared<spdlog::logger>("captured", sink);
    // A new spdlog logger starts at info, which would drop debug and trace messages.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

CapturedLog::~CapturedLog() { spdlog::set_default_logger(previous_); }

std::vector<std::string> CapturedLog::lines() const {
    std::vector<std::string> out;
    std::istringstream in(stream_->str());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int CapturedLog::count(const std::string& text) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const auto& line : lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void CapturedLog::clear() { stream_->str({}); }

}  // namespace testsupport
