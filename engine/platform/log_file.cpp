#include "engine/platform/log_file.hpp"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

#include "engine/core/log.hpp"
#include "engine/core/storage_files.hpp"

namespace eng {
namespace {

namespace files = storage_files;

// Each line goes straight to the descriptor: a line written before a crash is in the file.
class DescriptorSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit DescriptorSink(files::Descriptor fd) : fd_(std::move(fd)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        files::writeAll(fd_.get(), std::string_view(line.data(), line.size()));
    }
    void flush_() override {}

private:
    files::Descriptor fd_;
};

}  // namespace

bool openLogFileIn(const std::string& folder) {
    files::Descriptor dir = files::openFolder(folder);
    if (!dir.valid()) {
        log::warn("log file not written: cannot open " + folder + ": " + files::errnoText());
        return false;
    }
    const std::string previous = std::string(kLogFileName) + ".1";
    const files::Kind kind = files::kindAt(dir.get(), kLogFileName);
    // Whatever is not a folder moves to .1 (a link is moved, never followed); a folder stays.
    if (kind != files::Kind::Missing && kind != files::Kind::Directory &&
        !files::renameIn(dir.get(), kLogFileName, previous.c_str()))
        log::warn("log file: the previous log cannot be kept as " + previous + ": " + files::errnoText());
    std::string why;
    files::Descriptor file = files::createNew(dir.get(), kLogFileName, why);
    if (!file.valid()) {
        log::warn("log file not written: " + folder + "/" + kLogFileName + ": " + why);
        return false;
    }
    auto sink = std::make_shared<DescriptorSink>(std::move(file));
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    log::addSink(std::move(sink));
    return true;
}

}  // namespace eng
