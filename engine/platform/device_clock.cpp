#include "engine/platform/device_clock.hpp"

#include <atomic>
#include <chrono>
#include <ctime>

namespace eng {

namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm), valid far beyond both ends we need.
int64_t daysFromEpoch(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

std::atomic<int64_t> clockShift{0};

int64_t utcTicksAt(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(t.time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count();
}

}  // namespace

int64_t ticksFromCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = daysFromEpoch(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return kUnixEpochTicks + seconds * kTicksPerSecond;
}

void shiftDeviceClock(int64_t ticks) { clockShift += ticks; }
int64_t deviceClockShift() { return clockShift.load(); }

int64_t utcTicksNow() { return utcTicksAt(std::chrono::system_clock::now()) + clockShift.load(); }

int64_t localTicksNow() {
    const auto now = std::chrono::system_clock::now() +
                     std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>(clockShift.load()));
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    tzset();  // the device may have moved to another time zone since the last call
    if (!localtime_r(&seconds, &local)) return utcTicksAt(now);
    // The zone's offset at this instant (daylight saving included), applied to the exact UTC ticks.
    return utcTicksAt(now) + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

double monotonicSeconds() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace eng
