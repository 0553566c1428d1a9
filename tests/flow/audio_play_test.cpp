/*
 * Plays a clip of zero samples through an AudioPlay on a silent audio system, and checks by source
 * state and log that play begins by itself, that Pause holds the position and that Continue
 * resumes from it.
 */
#include "game/flow/audio_play.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

TEST(DebugAudioPlayer, PlaysAtStartPausesWhereItIsAndContinues) {
    testing_support::LogCapture log;
    eng::World world;
    world.emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
    auto& o = world.create("Speaker");
    auto& source = o.add<eng::AudioSource>();
    source.clip = std::make_shared<eng::AudioClip>("tone", std::vector<int16_t>(eng::AudioFormat::kRate * 2 * 4));
    auto& player = o.add<game::AudioPlay>();
    world.frame(0.05);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(log.contains("started"));
    // Ten frames of 0.05 s make the 0.5 that Pause logs, so the frame that started the clip adds
    // nothing.
    for (int i = 0; i < 10; ++i) world.frame(0.05);
    player.Pause();
    EXPECT_TRUE(source.isPaused());
    EXPECT_TRUE(log.contains("Pause: 0.5"));
    for (int i = 0; i < 10; ++i) world.frame(0.05);
    player.Continue();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.playbackTime(), 0.5f, 1e-3);
}
