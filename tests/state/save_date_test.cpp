/*
 * Pins the 64-bit form of a save's date: the top two bits hold a kind, the low 62 a tick count.
 * The table tests pass a fixed two-hour offset to decodeLocalMoment, so the expected local times
 * don't depend on the machine's zone; the last test uses the real clock instead.
 */
#include "game/state/save_date.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {
constexpr std::int64_t kHour = 3600 * kTicksPerSecond;
const UtcOffsetAt twoHoursAhead = [](std::int64_t) { return 2 * kHour; };
// 2024-01-01 00:00:00 UTC.
constexpr std::int64_t kNewYear2024 = 638'396'640'000'000'000;
}  // namespace

TEST(SaveDate, LocalMomentsAreWrittenAsUtcCountWithKindBits10) {
    const auto saved = static_cast<std::uint64_t>(encodeLocalMoment(kNewYear2024));
    EXPECT_EQ(saved >> 62, 0b10u);
    EXPECT_EQ(saved & ((1ull << 62) - 1), static_cast<std::uint64_t>(kNewYear2024));
    // Kind 10 sets the sign bit: -9223372036854775808 + 638396640000000000 = -8584975396854775808.
    EXPECT_LT(encodeLocalMoment(kNewYear2024), 0) << "the value is negative as a signed number";
}

TEST(SaveDate, ReadingTurnsUtcCountsIntoLocalTimeAndKeepsPlainCounts) {
    struct Case {
        const char* name;
        std::int64_t saved;
        std::int64_t local;
    } cases[] = {
        {"written by the game", encodeLocalMoment(kNewYear2024), kNewYear2024 + 2 * kHour},
        {"a plain count", kNewYear2024, kNewYear2024},
        {"zero is the earliest moment", 0, 0},
        {"the last moment as a plain count", kMaxDateTicks, kMaxDateTicks},
        {"a plain count beyond year 9999", kMaxDateTicks + 1, 0},
        {"a utc count beyond year 9999", encodeLocalMoment(kMaxDateTicks + 1), 0},
        {"local time past the last moment", encodeLocalMoment(kMaxDateTicks), 0},
        {"kind bits 01", static_cast<std::int64_t>((1ull << 62) | 5), 0},
        {"kind bits 11", static_cast<std::int64_t>((3ull << 62) | 5), 0},
    };
    // Zero also stands for a value that can't be read. The last UTC moment gives zero because
    // adding two hours passes kMaxDateTicks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeLocalMoment(c.saved, twoHoursAhead), c.local);
    }
}

TEST(SaveDate, ClockAndZoneGiveAPlausibleMoment) {
    const std::int64_t now = utcTicksNow();
    EXPECT_GT(now, kNewYear2024);
    EXPECT_LT(now, kMaxDateTicks);
    const std::int64_t local = decodeLocalMoment(encodeLocalMoment(now));
    // The bound of 15 hours leaves room beyond real UTC offsets, which reach 14.
    EXPECT_LE(std::llabs(local - now), 15 * kHour);
}
