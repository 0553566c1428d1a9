// Decoding and caching clips, and the resampling that carries pitch.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/resample.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace eng;

// The count check at the end keeps the loop honest: a folder with no .wav files would otherwise
// pass without decoding anything.
TEST(AudioClips, EveryShippedSoundDecodesToTheMixerFormat) {
    const std::filesystem::path folder = std::filesystem::path(defaultAssetRoot()) / "sounds";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path().string());
        auto clip = decodeAudioFile(entry.path().string(), false);
        ASSERT_TRUE(clip);
        // Mono 22.05 kHz sources come out as stereo 44.1 kHz of the same length.
        EXPECT_GT(clip->length(), 0.03);
        EXPECT_LT(clip->length(), 60.0);
        // Samples are interleaved, so a remainder here would mean the last frame lacks a channel.
        EXPECT_EQ(clip->samples().size() % AudioFormat::kChannels, 0u);
        ++count;
    }
    EXPECT_GT(count, 50);
}

TEST(AudioClips, CacheLoadsOnceAndAMissingFileCostsOneLogLine) {
    testing_support::LogCapture log;
    AudioClipCache cache;
    auto coin = cache.load("sounds/Coin.wav");
    ASSERT_TRUE(coin);
    // This compares the shared pointers, so the second load must hand back the same clip object,
    // not an equal copy.
    EXPECT_EQ(cache.load("sounds/Coin.wav"), coin);
    EXPECT_NEAR(coin->length(), 0.37, 0.01);

    EXPECT_EQ(cache.load("sounds/NoSuchSound.wav"), nullptr);
    EXPECT_EQ(cache.load("sounds/NoSuchSound.wav"), nullptr);
    // Two failed loads leave one line, so the second must answer null without logging again.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.containsSubstring("NoSuchSound.wav"));
}

TEST(AudioClips, AFileThatIsNotSoundIsRefusedWithALogLine) {
    const auto path = std::filesystem::temp_directory_path() / "starhollow_not_a_sound.wav";
    {
        std::FILE* f = std::fopen(path.string().c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("RIFF but nothing after it", f);
        // Closing flushes the buffered text, so the decoder below finds the whole file on disk.
        std::fclose(f);
    }
    testing_support::LogCapture log;
    EXPECT_EQ(decodeAudioFile(path.string(), false), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    std::filesystem::remove(path);
}

TEST(PitchResampling, LengthScalesInverselyWithPitchAndSamplesInterpolate) {
    std::vector<int16_t> ramp;  // stereo: left counts up by 100, right is its negative
    for (int i = 0; i < 100; ++i) {
        ramp.push_back(static_cast<int16_t>(i * 100));
        ramp.push_back(static_cast<int16_t>(-i * 100));
    }
    struct Case {
        float pitch;
        size_t frames;
    };
    // Output frames are 100 / pitch for the first three cases. The last two show limits at both
    // ends: pitch 0 gives 1000 frames, as 0.1 would, and pitch 10 gives 33, as 100 / 3 rounded
    // down would.
    for (const Case c : {Case{1.0f, 100}, Case{2.0f, 50}, Case{0.5f, 200}, Case{0.0f, 1000}, Case{10.0f, 33}}) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(resampleForPitch(ramp, 2, c.pitch).size(), c.frames * 2);
    }
    const auto slow = resampleForPitch(ramp, 2, 0.5f);
    // Index 2 is the left sample of output frame 1. At pitch 0.5 that frame sits at source
    // position 0.5, between 0 and 100.
    EXPECT_EQ(slow[2], 50);   // halfway between frames 0 and 1
    EXPECT_EQ(slow[3], -50);  // channels stay apart
    const auto fast = resampleForPitch(ramp, 2, 2.0f);
    EXPECT_EQ(fast[2], 200);  // every second frame
}
