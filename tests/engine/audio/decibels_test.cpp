// Volume factors to decibels to gains, and the mixer's groups.

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/decibels.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace eng;

TEST(Decibels, SliderFactorsMapToDecibelsAndBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float factor;
        float decibels;
        float gain;  // of those decibels
    };
    // Decibels are 20 × log10(factor), so 0.5 gives -6.0206. A factor of 1000 would be 60 dB but
    // is capped at kMaxDecibels, whose gain is 10. Zero, negative and NaN factors have no usable
    // logarithm and map to silence.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f},
        {0.5f, -6.0206f, 0.5f},
        {0.1f, -20.0f, 0.1f},
        {0.0001f, -80.0f, 0.0f},  // the floor of the range is silence
        {0.0f, kSilenceDecibels, 0.0f},
        {-1.0f, kSilenceDecibels, 0.0f},
        {nan, kSilenceDecibels, 0.0f},
        {1000.0f, kMaxDecibels, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        const float db = factorToDecibels(c.factor);
        EXPECT_NEAR(db, c.decibels, 1e-3f);
        // Feeds back the computed decibels, not the table's, so this checks the whole round trip.
        EXPECT_NEAR(decibelsToGain(db), c.gain, 1e-4f);
    }
}

TEST(Decibels, OutOfRangeDecibelsGiveFiniteGains) {
    EXPECT_EQ(decibelsToGain(-std::numeric_limits<float>::infinity()), 0.0f);
    // A NaN result would fail this, as NaN equals nothing, so the input must be turned into a true
    // zero.
    EXPECT_EQ(decibelsToGain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_NEAR(decibelsToGain(std::numeric_limits<float>::infinity()), 10.0f, 1e-4f);
    EXPECT_EQ(decibelsToGain(-200.0f), 0.0f);
}

TEST(AudioMixerGroups, GroupGainIsItsOwnTimesTheMaster) {
    AudioMixer mixer;
    EXPECT_FLOAT_EQ(mixer.gain(AudioGroup::Music), 1.0f);
    ASSERT_TRUE(mixer.setFloat("MusicVolume", factorToDecibels(0.5f)));
    EXPECT_NEAR(mixer.gain(AudioGroup::Music), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.gain(AudioGroup::Sound), 1.0f, 1e-5f);

    ASSERT_TRUE(mixer.setFloat("MainMixer", factorToDecibels(0.5f)));
    // Music is 0.5 × 0.5, while sound, still at 1, takes only the master's 0.5. The master group
    // itself is not multiplied twice.
    EXPECT_NEAR(mixer.gain(AudioGroup::Music), 0.25f, 1e-5f);
    EXPECT_NEAR(mixer.gain(AudioGroup::Sound), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.gain(AudioGroup::Master), 0.5f, 1e-5f);

    ASSERT_TRUE(mixer.setFloat("SoundVolume", factorToDecibels(0.0f)));
    EXPECT_EQ(mixer.gain(AudioGroup::Sound), 0.0f);
    // Starts at a value that is not the expected one, so the check below proves getFloat wrote to
    // it.
    float db = 1.0f;
    ASSERT_TRUE(mixer.getFloat("SoundVolume", db));
    EXPECT_EQ(db, kSilenceDecibels);
}

TEST(AudioMixerGroups, NaNIsSilenceAndUnknownNamesAreRefusedWithALogLine) {
    testing_support::LogCapture log;
    AudioMixer mixer;
    ASSERT_TRUE(mixer.setFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer.gain(AudioGroup::Music), 0.0f);
    // Differs from the accepted name only in case, so names must match exactly.
    EXPECT_FALSE(mixer.setFloat("musicvolume", 0.0f));
    float db = 0.0f;
    EXPECT_FALSE(mixer.getFloat("Volume", db));
    // One line in total for two refused names, so logging both refusals would fail here.
    EXPECT_EQ(log.lines().size(), 1u);
}
