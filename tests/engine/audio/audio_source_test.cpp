// Sources keep the same observable state with a device (the dummy driver in tests) and without.

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/decibels.hpp"
#include "engine/core/world.hpp"
#include "support/log_capture.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace eng;

namespace {

// Builds a 440 Hz sine with the same value in both channels, at a peak of 8000 to stay well inside
// the int16 range. The frame count is seconds times the rate, rounded down. The writes to 2 * f
// and 2 * f + 1 rely on the format having two channels.
std::shared_ptr<const AudioClip> tone(double seconds) {
    const size_t frames = static_cast<size_t>(seconds * AudioFormat::kRate);
    std::vector<int16_t> samples(frames * AudioFormat::kChannels);
    for (size_t f = 0; f < frames; ++f) {
        const auto v = static_cast<int16_t>(8000 * std::sin(f * 2 * M_PI * 440 / AudioFormat::kRate));
        samples[2 * f] = samples[2 * f + 1] = v;
    }
    return std::make_shared<AudioClip>("tone", std::move(samples));
}

// Runs every test below once with a device and once silent, so what a source reports about itself
// must agree in both. Checks that concern real channels have to ask hasDevice() first.
class AudioSourceBehaviour : public ::testing::TestWithParam<AudioSystem::Output> {
protected:
    World world;
    // Initialised from world, so it must stay declared after it.
    AudioSystem& audio = world.emplaceSystem<AudioSystem>(GetParam());
    std::shared_ptr<const AudioClip> oneSecond = tone(1.0);

    // Each call creates a new object whose source shares the one-second clip. Nothing sounds until
    // the test calls play().
    AudioSource& speaker(float pitch = 1.0f, bool loop = false) {
        auto& s = world.create("speaker").add<AudioSource>();
        s.clip = oneSecond;
        s.pitch = pitch;
        s.loop = loop;
        return s;
    }
    void run(double seconds) {
        // Rounding matters because a quotient such as 0.3 / 0.05 can land just below 6, and
        // truncating it would drop a frame. Durations that are not multiples of 0.05 go to the
        // nearest whole step.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.05)); i < n; ++i) world.frame(0.05);
    }
};

}  // namespace

TEST_P(AudioSourceBehaviour, PlaysForTheClipsLengthDividedByPitch) {
    struct Case {
        float pitch;
        double stillPlayingAt, stoppedAt;
    };
    // The one-second clip lasts 1 / pitch seconds, and each pair of times brackets that end: at
    // pitch 2 it ends at 0.5 s, so it is checked at 0.45 and 0.55.
    for (const Case c : {Case{1.0f, 0.9, 1.1}, Case{2.0f, 0.45, 0.55}, Case{0.5f, 1.9, 2.1}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = speaker(c.pitch);
        s.play();
        run(c.stillPlayingAt);
        EXPECT_TRUE(s.isPlaying());
        // Playback time counts seconds of the clip, not of the world: 0.45 s at pitch 2 reads 0.9.
        EXPECT_NEAR(s.playbackTime(), c.stillPlayingAt * c.pitch, 1e-3);
        // One line serves both outputs: a channel number is expected with a device, and -1
        // without.
        EXPECT_EQ(audio.channelOf(s) >= 0, audio.hasDevice());
        run(c.stoppedAt - c.stillPlayingAt);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(s.playbackTime(), 0.0f);
        EXPECT_EQ(audio.channelOf(s), -1);  // the voice is free for the next sound
    }
}

TEST_P(AudioSourceBehaviour, PlayAgainRestartsFromTheBeginning) {
    AudioSource& s = speaker();
    s.play();
    run(0.6);
    s.play();
    // No frame has run since the second play(), so the reset must happen inside the call itself.
    EXPECT_EQ(s.playbackTime(), 0.0f);
    run(0.6);
    EXPECT_TRUE(s.isPlaying());  // would have ended at 1.0 s without the restart
    EXPECT_NEAR(s.playbackTime(), 0.6, 1e-3);
}

TEST_P(AudioSourceBehaviour, PauseFreezesTimeResumeContinuesStopResets) {
    AudioSource& s = speaker();
    s.play();
    run(0.3);
    s.pause();
    // A paused source reports itself as not playing, so isPaused() is what tells it from a stopped
    // one.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    run(2.0);  // longer than the clip: a paused source does not run out
    EXPECT_NEAR(s.playbackTime(), 0.3, 1e-3);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    run(0.4);
    EXPECT_NEAR(s.playbackTime(), 0.7, 1e-3);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_EQ(s.playbackTime(), 0.0f);
    s.unPause();  // nothing to resume after a stop
    EXPECT_FALSE(s.isPlaying());
}

TEST_P(AudioSourceBehaviour, ALoopWrapsAndKeepsPlaying) {
    AudioSource& s = speaker(2.0f, true);
    s.play();
    run(1.2);  // 2.4 clip seconds
    EXPECT_TRUE(s.isPlaying());
    // The 2.4 clip seconds less two whole passes of the 1.0 s clip leave 0.4.
    EXPECT_NEAR(s.playbackTime(), 0.4, 1e-3);
}

TEST_P(AudioSourceBehaviour, TimeRunsOnRealTimeWhileTheGameIsPaused) {
    AudioSource& s = speaker();
    s.play();
    // A scale of zero stops game time, while run() still passes 0.05 real seconds per frame, ten
    // times here.
    world.clock().timeScale = 0.0f;
    run(0.5);
    EXPECT_NEAR(s.playbackTime(), 0.5, 1e-3);
}

TEST_P(AudioSourceBehaviour, NoClipOrAnInactiveObjectIsSilence) {
    AudioSource& none = speaker();
    none.clip = nullptr;
    none.play();
    EXPECT_FALSE(none.isPlaying());

    // Capturing starts before the load, so the single line expected below covers the failed load,
    // the play() on a null clip and two frames together.
    testing_support::LogCapture log;
    none.clip = audio.clips().load("sounds/NotThere.wav");
    none.play();
    run(0.1);
    EXPECT_FALSE(none.isPlaying());
    EXPECT_EQ(log.lines().size(), 1u);

    AudioSource& hidden = speaker();
    hidden.gameObject().setActive(false);
    hidden.play();
    EXPECT_FALSE(hidden.isPlaying());
}

TEST_P(AudioSourceBehaviour, DeactivatingOrDestroyingStopsIt) {
    AudioSource& s = speaker();
    s.play();
    s.gameObject().setActive(false);
    // Checked without a frame in between: deactivating stops the source at once.
    EXPECT_FALSE(s.isPlaying());

    // Looping, so the tone cannot run out by itself and silence can only come from destroying the
    // object.
    AudioSource& t = speaker(1.0f, true);
    t.play();
    world.destroy(t.gameObject());
    run(0.1);
    // The source may be gone by now, so SDL_mixer is asked instead of t. Passing -1 counts the
    // playing channels across the whole mixer, which also covers the one s had used.
    if (audio.hasDevice()) {
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceBehaviour,
                         ::testing::Values(AudioSystem::Output::Device, AudioSystem::Output::Silent),
                         [](const auto& info) {
                             // The returned text becomes the suffix of each test's name, so a
                             // failure shows which output it came from.
                             return info.param == AudioSystem::Output::Device ? "Device" : "Silent";
                         });

// With a device the channel mirrors the source; these only make sense with one.
class AudioChannels : public ::testing::Test {
protected:
    World world;
    AudioSystem& audio = world.emplaceSystem<AudioSystem>();
    std::shared_ptr<const AudioClip> clip = tone(1.0);

    // A larger priority number means less important: 0 outranks the default 128, and 256 gives way
    // to both.
    AudioSource& speaker(AudioGroup group = AudioGroup::Sound, int priority = 128) {
        auto& s = world.create("speaker").add<AudioSource>();
        s.clip = clip;
        s.group = group;
        s.priority = priority;
        return s;
    }
};

TEST_F(AudioChannels, ChannelVolumeIsSourceVolumeTimesGroupAndMaster) {
    ASSERT_TRUE(audio.hasDevice());
    AudioSource& music = speaker(AudioGroup::Music);
    AudioSource& sound = speaker(AudioGroup::Sound);
    music.volume = 0.5f;
    music.play();
    sound.play();
    audio.mixer().setFloat("MusicVolume", factorToDecibels(0.5f));
    audio.mixer().setFloat("MainMixer", factorToDecibels(0.5f));
    // The sources are already playing when the mixer levels change, and the channel volumes are
    // read only after this frame has run.
    world.frame(0.05);
    // A volume of -1 makes Mix_Volume report the current value without changing it.
    EXPECT_EQ(Mix_Volume(audio.channelOf(music), -1), 16);  // 128 × 0.5 × 0.5 × 0.5
    // The music group's level does not touch this one: 128 × 0.5 from the master alone.
    EXPECT_EQ(Mix_Volume(audio.channelOf(sound), -1), 64);
    audio.mixer().setFloat("SoundVolume", factorToDecibels(0.0f));
    world.frame(0.05);
    EXPECT_EQ(Mix_Volume(audio.channelOf(sound), -1), 0);
}

TEST_F(AudioChannels, WhenEveryVoiceIsBusyTheLeastImportantGivesWay) {
    ASSERT_TRUE(audio.hasDevice());
    std::vector<AudioSource*> crowd;
    // Takes every channel, with the eighth source at 200 as the single least important one. The
    // assertion inside the loop confirms that each source got a voice, without which the eviction
    // below would prove nothing.
    for (int i = 0; i < AudioDevice::kChannels; ++i) {
        crowd.push_back(&speaker(AudioGroup::Sound, i == 7 ? 200 : 128));
        crowd.back()->play();
        ASSERT_GE(audio.channelOf(*crowd.back()), 0);
    }
    // Noted now because the source loses its channel once the important one plays.
    const int channelOfQuietest = audio.channelOf(*crowd[7]);
    AudioSource& unimportant = speaker(AudioGroup::Sound, 256);
    unimportant.play();
    EXPECT_EQ(audio.channelOf(unimportant), -1);
    EXPECT_TRUE(unimportant.isPlaying());  // keeps time without a voice

    AudioSource& important = speaker(AudioGroup::Sound, 0);
    important.play();
    EXPECT_EQ(audio.channelOf(important), channelOfQuietest);
    EXPECT_EQ(audio.channelOf(*crowd[7]), -1);
}

TEST(AudioDeviceFallback, ADeviceThatWillNotOpenRunsSilentWithOneLogLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // outranks the dummy fallback too
    testing_support::LogCapture log;
    {
        World world;
        AudioSystem& audio = world.emplaceSystem<AudioSystem>();
        EXPECT_FALSE(audio.hasDevice());
        auto& s = world.create("speaker").add<AudioSource>();
        s.clip = tone(1.0);
        s.play();
        world.frame(0.05);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_NEAR(s.playbackTime(), 0.05, 1e-3);
    }
    // Counted after the world's scope has closed, so the one line covers opening, playing and
    // shutting down.
    EXPECT_EQ(log.lines().size(), 1u);
    // The environment belongs to the whole process, so later tests need the driver setting back,
    // including its absence if it was unset.
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(AudioBackground, VoicesHoldWhileBackgroundedAndOnlyThoseComeBack) {
    World world;
    auto& audio = world.emplaceSystem<AudioSystem>(AudioSystem::Output::Device);
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    auto clip = tone(2.0);
    auto& music = world.create("music").add<AudioSource>();
    music.clip = clip;
    music.loop = true;
    auto& held = world.create("held").add<AudioSource>();
    held.clip = clip;
    music.play();
    held.play();
    held.pause();  // paused by the game itself
    world.frame(0.05);
    audio.setBackgrounded(true);
    int pausedVoices = 0;
    // Mix_Playing stays true for a paused channel, so the pair counts channels that hold a sound
    // and are paused, leaving out idle ones.
    for (int ch = 0; ch < AudioDevice::kChannels; ++ch) pausedVoices += Mix_Playing(ch) && Mix_Paused(ch);
    // One is the music, paused by going to the background, and the other is the source the game
    // had paused already.
    EXPECT_EQ(pausedVoices, 2);
    audio.setBackgrounded(false);
    pausedVoices = 0;
    for (int ch = 0; ch < AudioDevice::kChannels; ++ch) pausedVoices += Mix_Playing(ch) && Mix_Paused(ch);
    EXPECT_EQ(pausedVoices, 1);  // the game's own pause stands
}
