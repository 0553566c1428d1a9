#pragma once
// Moments as the save files hold them: bits 61 to 0 count 100-nanosecond intervals since
// 0001-01-01 00:00:00, bits 63 and 62 say what kind of moment the count is.

#include <cstdint>
#include <functional>

namespace game {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59.9999999, the last moment a count may name.
inline constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;
// 1970-01-01 00:00:00 as a count.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Offset of local time from UTC at a UTC moment, in ticks (local = utc + offset).
using UtcOffsetAt = std::function<std::int64_t(std::int64_t utcTicks)>;
// The device's time zone.
std::int64_t systemUtcOffsetAt(std::int64_t utcTicks);

// A local moment, given as its UTC count, in the form the game saves: kind bits 10.
std::int64_t encodeLocalMoment(std::int64_t utcTicks);
// The local moment a saved value names: kind bit 63 set is a UTC count turned into local time,
// kind 00 is a plain count. A value that cannot be a real moment (a count beyond year 9999, or the
// kind bits 01 and 11, which the game never writes) reads as the earliest moment, 0.
std::int64_t decodeLocalMoment(std::int64_t saved, const UtcOffsetAt& offsetAt = systemUtcOffsetAt);

std::int64_t utcTicksNow();

}  // namespace game
