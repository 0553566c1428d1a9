#pragma once
// The game's log. Quoted texts go through verbatim; tests capture them with LogCapture.

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>

namespace eng::log {

// The logger every layer writes to; made on first use, printing to stderr.
spdlog::logger& logger();

inline void info(std::string_view text) { logger().info("{}", text); }
inline void warn(std::string_view text) { logger().warn("{}", text); }
inline void error(std::string_view text) { logger().error("{}", text); }

// Sends the log to a file as well (the game keeps one in its data folder).
void addFileSink(const std::string& path);
// Quiet everything below warnings (benchmarks).
void setQuiet(bool quiet);

}  // namespace eng::log
