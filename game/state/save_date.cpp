/*
 * Packs a UTC tick count and two kind bits into one 64-bit value, unpacks it as local time, and
 * reads the system's clock and time zone in the same ticks.
 */
#include "game/state/save_date.hpp"

#include <chrono>
#include <ctime>

namespace game {
namespace {
constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr std::uint64_t kKindLocal = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kCountMask = ~kKindMask;
}  // namespace

std::int64_t systemUtcOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t encodeLocalMoment(std::int64_t utcTicks) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & kCountMask) | kKindLocal);
}

std::int64_t decodeLocalMoment(std::int64_t saved, const UtcOffsetAt& offsetAt) {
    const auto bits = static_cast<std::uint64_t>(saved);
    const std::uint64_t kind = bits & kKindMask;
    const auto count = static_cast<std::int64_t>(bits & kCountMask);
    if (count > kMaxDateTicks) return 0;
    if (kind == 0) return count;
    if (kind != kKindLocal) return 0;
    // The offset is added on reading, not on saving: one hour ahead of UTC adds 36'000'000'000
    // ticks.
    const std::int64_t local = count + offsetAt(count);
    // Near either end of the calendar the offset can carry a valid count out of range.
    return local < 0 || local > kMaxDateTicks ? 0 : local;
}

std::int64_t utcTicksNow() {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A microsecond is ten ticks.
    return kUnixEpochTicks + since * 10;
}

}  // namespace game
