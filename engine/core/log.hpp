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

// Sends the log to a file as well, by path (benchmarks and tools; the game's own log file is opened
// by engine/platform/log_file.hpp, which never follows a link).
void addFileSink(const std::string& path);
// Sends the log to a sink as well.
void addSink(std::shared_ptr<spdlog::sinks::sink> sink);

// Text from outside (a save file's keys, names) as it may go into a log line: valid UTF-8 stays as
// it is, control characters and bytes that are not UTF-8 become \n, \t, \xNN escapes.
std::string printable(std::string_view text);
// The same between double quotes, with quotes and backslashes inside escaped.
std::string quoted(std::string_view text);
// Quiet everything below warnings (benchmarks).
void setQuiet(bool quiet);

}  // namespace eng::log
