#pragma once
// The device's clocks: the calendar date and time (local and UTC) and a monotonic clock for frame timing.

#include <cstdint>

namespace eng {

// 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic Gregorian calendar: the unit saved
// timestamps are written in.
inline constexpr int64_t kTicksPerSecond = 10'000'000;

// Now, on the device's wall clock, in its local time zone and in UTC.
int64_t localTicksNow();
int64_t utcTicksNow();
// Moves the wall clock as a player setting the device's date would (scripts and tests: `clock +N`);
// the monotonic clock is never moved. The shift adds up and lasts for the process.
void shiftDeviceClock(int64_t ticks);
int64_t deviceClockShift();
// Ticks at a calendar date and time (no time zone applied); month and day count from 1.
int64_t ticksFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Seconds since an arbitrary start; never goes backwards, unlike the wall clock.
double monotonicSeconds();

}  // namespace eng
