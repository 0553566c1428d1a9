/*
 * Checks how the audio manager turns its authored sound list into sources and plays them by name.
 * The fixture fills the list while the world is in build mode, so the sources exist as soon as the
 * build ends, whereas the music starts only with the first frame. Output is silent and each frame
 * lasts 0.05 s, which makes playback positions exact multiples that the tests can compare. A
 * captured log shows the warnings for names that are not found.
 */
#include "game/core/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using game::AudioManager;
using game::Sound;

namespace {

// Makes a clip of zero samples whose length is real: 2 s give 2 * kRate frames, each holding one
// sample per channel. The length matters because playback time and the end of a sound depend on
// it.
std::shared_ptr<const eng::AudioClip> silence(double seconds) {
    const size_t frames = static_cast<size_t>(seconds * eng::AudioFormat::kRate);
    return std::make_shared<eng::AudioClip>("silence", std::vector<int16_t>(frames * eng::AudioFormat::kChannels));
}

// The default of 2 s outlasts the short runs below, so a sound that is found stopped was stopped
// or never started, and did not simply run out.
Sound named(std::string name, double seconds = 2.0) {
    Sound s;
    s.name = std::move(name);
    s.clip = silence(seconds);
    return s;
}

struct SoundPlayback : ::testing::Test {
    eng::World world;
    testing_support::LogCapture log;

    SoundPlayback() { world.emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent); }

    // The returned reference belongs to the world's object. Tests read the sources through
    // m.sounds, because the list passed in is only moved from or copied.
    AudioManager& manager(std::vector<Sound> sounds) {
        // Authored before the object comes alive, as a scene would.
        world.beginBuild();
        auto& m = world.create("AudioManager").add<AudioManager>();
        m.sounds = std::move(sounds);
        world.endBuild();
        return m;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.frame(0.05);
    }
};

}  // namespace

// No frame is run here: the sources must already carry their settings when the build ends.
TEST_F(SoundPlayback, EachSoundGetsItsOwnSourceWithItsSettings) {
    Sound music = named("musica alternativa XD");
    music.audioOutputMixer = eng::AudioGroup::Music;
    music.loop = true;
    music.volume = 0.4f;
    Sound coin = named("Coin");
    coin.pitch = 1.5f;
    coin.priority = 10;
    AudioManager& m = manager({music, coin});
    ASSERT_TRUE(m.sounds[0].source && m.sounds[1].source);
    // With a shared source, starting the coin would cut off the music or change its volume and
    // pitch.
    EXPECT_NE(m.sounds[0].source.get(), m.sounds[1].source.get());
    EXPECT_EQ(m.sounds[0].source->group, eng::AudioGroup::Music);
    EXPECT_TRUE(m.sounds[0].source->loop);
    EXPECT_FLOAT_EQ(m.sounds[0].source->volume, 0.4f);
    EXPECT_FLOAT_EQ(m.sounds[1].source->pitch, 1.5f);
    EXPECT_EQ(m.sounds[1].source->priority, 10);
    EXPECT_EQ(m.sounds[1].source->clip, coin.clip);
}

TEST_F(SoundPlayback, TheMusicStartsAtFirstActivation) {
    // The music stands second in the list, so it is found by its name and not by its position.
    AudioManager& m = manager({named("Coin"), named("musica alternativa XD")});
    EXPECT_FALSE(m.sounds[1].source->isPlaying());
    run(1);
    EXPECT_TRUE(m.sounds[1].source->isPlaying());
    EXPECT_FALSE(m.sounds[0].source->isPlaying());
}

TEST_F(SoundPlayback, AMissingNameWarnsAndPlaysNothing) {
    AudioManager& m = manager({named("Coin")});
    run(1);  // no music in this list: the start-up warns about it too
    EXPECT_TRUE(log.contains("soundmusica alternativa XDnot found"));
    log.clear();
    // The list holds "Coin", so this lower-case request must warn and leave that source silent.
    m.Play("coin");  // names are exact, case counts
    m.Stop("Heart");
    EXPECT_TRUE(log.contains("soundcoinnot found"));
    EXPECT_TRUE(log.contains("soundHeartnot found"));
    EXPECT_FALSE(m.sounds[0].source->isPlaying());
}

TEST_F(SoundPlayback, PlayingAPlayingSoundRestartsIt) {
    AudioManager& m = manager({named("Coin", 2.0)});
    m.Play("Coin");
    run(10);
    // Ten frames of 0.05 s give 0.5 s, well inside the 2 s clip.
    EXPECT_NEAR(m.sounds[0].source->playbackTime(), 0.5f, 1e-3);
    m.Play("Coin");
    // Checked before another frame runs, so the jump back to zero happens inside Play itself.
    EXPECT_FLOAT_EQ(m.sounds[0].source->playbackTime(), 0.0f);
    run(2);
    // Two more frames give 0.1 s; a sound that had merely gone on would stand at 0.6 s.
    EXPECT_NEAR(m.sounds[0].source->playbackTime(), 0.1f, 1e-3);
    m.Stop("Coin");
    EXPECT_FALSE(m.sounds[0].source->isPlaying());
}

TEST_F(SoundPlayback, OnlyTheFirstOfTwoSoundsWithOneNameIsUsed) {
    AudioManager& m = manager({named("Hit"), named("Hit")});
    m.Play("Hit");
    EXPECT_TRUE(m.sounds[0].source->isPlaying());
    EXPECT_FALSE(m.sounds[1].source->isPlaying());
    m.sounds[1].source->play();  // the second one is reachable only directly
    // Stop searches by name just as Play does, so it ends at the first match and leaves the second
    // source running.
    m.Stop("Hit");
    EXPECT_FALSE(m.sounds[0].source->isPlaying());
    EXPECT_TRUE(m.sounds[1].source->isPlaying());
}

TEST_F(SoundPlayback, CallersReachTheScenesManager) {
    AudioManager& m = manager({named("RiftPass")});
    // The static call is given only the world and has to find the manager in it, so callers need
    // to keep no reference.
    AudioManager::PlayIn(world, "RiftPass");
    EXPECT_TRUE(m.sounds[0].source->isPlaying());
}
