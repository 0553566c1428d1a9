#pragma once
// Collects what is logged through spdlog's default logger while it lives, so tests can check
// the log lines a failure must produce (and that it produces no flood).

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/ostream_sink.h>

namespace testsupport {

class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Every message logged so far, without level or time.
    std::vector<std::string> lines() const;
    // Messages that contain text.
    int count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear();

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<std::ostringstream> stream_;
};

}  // namespace testsupport
