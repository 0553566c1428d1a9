/*
 * Builds one spdlog logger on first use; the functions that add sinks or change the level all act
 * on that shared object. Its level filters a line before any sink sees it. Text for a log line is
 * made separately, by one walk over its bytes that copies printable ASCII and valid UTF-8 and
 * escapes the rest.
 */
#include "engine/core/log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace eng::log {

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = [] {
        auto l = std::make_shared<spdlog::logger>("starhollow", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        // The pattern reaches the sinks attached at this moment; one added later keeps its own
        // formatter.
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *instance;
}

void addFileSink(const std::string& path) {
    try {
        // The true empties an existing file. If opening throws, push_back has not run, so the
        // warning goes to the sinks already there.
        logger().sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
    } catch (const spdlog::spdlog_ex& e) {
        warn(std::string("log file not written: ") + e.what());
    }
}

void addSink(std::shared_ptr<spdlog::sinks::sink> sink) { logger().sinks().push_back(std::move(sink)); }

namespace {

// Length of the valid UTF-8 sequence at text[i] (shortest form, no surrogates, at most U+10FFFF), or 0.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    // Read as unsigned, because a signed char would turn 0xe2 negative and fail the range tests
    // below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned code = 0;
    if (b >= 0xc2 && b <= 0xdf) n = 2, code = b & 0x1f, min = 0x80;
    else if (b >= 0xe0 && b <= 0xef) n = 3, code = b & 0x0f, min = 0x800;
    else if (b >= 0xf0 && b <= 0xf4) n = 4, code = b & 0x07, min = 0x10000;
    else return 0;
    // Must come before the loop, which reads the continuation bytes without a bounds check.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    // The bytes e2 82 ac build up 0x2, 0x82, 0x20ac, which passes; e0 80 80 gives 0, below the
    // 0x800 minimum for three bytes, and is refused.
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return n;
}

std::string escaped(std::string_view text, bool quotes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80) {
            if (const std::size_t n = utf8Length(text, i)) {
                out.append(text.substr(i, n));
                i += n;
                continue;
            }
        } else if (b >= 0x20 && b != 0x7f) {
            if (quotes && (b == '"' || b == '\\')) out += '\\';
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // An invalid high byte also lands here. Only that one byte is escaped, so a valid sequence
        // right after it is still recognised.
        if (b == '\n') out += "\\n";
        else if (b == '\t') out += "\\t";
        else if (b == '\r') out += "\\r";
        else {
            out += "\\x";
            // High half first: 0x1b becomes \x1b.
            out += hex[b >> 4];
            out += hex[b & 0xf];
        }
        ++i;
    }
    return out;
}

}  // namespace

std::string printable(std::string_view text) { return escaped(text, false); }
std::string quoted(std::string_view text) { return '"' + escaped(text, true) + '"'; }

void setQuiet(bool quiet) { logger().set_level(quiet ? spdlog::level::warn : spdlog::level::info); }

}  // namespace eng::log
