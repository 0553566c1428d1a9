// The intro/credits clip player: its end event (by playing on, by seeking, once per play-through),
// its clocks, and what it puts on the screen.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/video/video_player.hpp"
#include "support/recording_backend.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;
using testing_support::RecordingBackend;

namespace {

// Two seconds: a title card fading in over half a second, then a second card with a subtitle.
VideoClip introClip() {
    VideoClip clip;
    clip.length = 2;
    VideoFrame title;
    title.image = "video/title.svg";
    // Each key holds a time, an opacity, a scale and an offset, with values blended between keys.
    // A negative y offset moves the card up.
    title.keys = {{0, 0, 0.5f, {0, 0}}, {0.5f, 1, 1, {0, -40}}};
    VideoFrame second;
    second.image = "video/forest.svg";
    // From second 1 to the clip's end at 2 this card replaces the title, so tests can tell the
    // time from the picture requested.
    second.start = 1;
    second.subtitle = "Long ago, in the hollow...";
    clip.frames = {title, second};
    return clip;
}

struct VideoScene {
    VideoScene() {
        world.emplaceSystem<RenderSystem>(backend);
        Object& o = world.create("video1");
        // The clip is set on a prototype handed to add(). The end listener goes on the player that
        // lives on the object, not on the prototype.
        VideoPlayer proto;
        proto.clip = introClip();
        player = &o.add<VideoPlayer>(proto);
        // The listener keeps the address of this scene, so a VideoScene must not be copied or
        // moved.
        player->addEndListener([this](VideoPlayer&) { ++ends; });
    }
    // With the default step, ten frames make one second of play.
    void run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
    bool drewTexture(const std::string& image) const {
        // The request list grows over frames, so a test that asks about the current picture clears
        // it first.
        auto it = std::find(backend.textureRequests.begin(), backend.textureRequests.end(), image);
        return it != backend.textureRequests.end();
    }
    // Declared before the world so that it is destroyed after it: the world's render system was
    // given this backend.
    RecordingBackend backend{48, 27};  // the picture is checked through draw calls, not pixels
    World world;
    VideoPlayer* player = nullptr;
    int ends = 0;
};

}  // namespace

TEST(VideoEnd, PlayingToTheEndRaisesTheEventOnceAndHoldsTheLastFrame) {
    VideoScene scene;
    scene.player->play();
    scene.run(19);
    EXPECT_EQ(scene.ends, 0);
    EXPECT_TRUE(scene.player->isPlaying());
    // Two frames take the sum to 2.1 s, past the end however twenty additions of 0.1 happen to
    // round. The time is still held at exactly 2.0.
    scene.run(2);
    EXPECT_EQ(scene.ends, 1);
    EXPECT_FALSE(scene.player->isPlaying());
    EXPECT_DOUBLE_EQ(scene.player->currentTime(), 2.0);
    // Cleared so that the request found below must come from frames drawn after the end.
    scene.backend.textureRequests.clear();
    scene.run(10);
    EXPECT_EQ(scene.ends, 1);
    EXPECT_TRUE(scene.drewTexture("video/forest.svg"));
}

TEST(VideoEnd, SkippingByALengthEndsAtOnceAndOnlyOnce) {
    VideoScene scene;
    scene.player->play();
    scene.run(3);
    // Lands at about 2.3 s, beyond the end. The event is raised inside seek() itself, so the count
    // is checked without running a frame.
    scene.player->seek(scene.player->currentTime() + scene.player->length());
    EXPECT_EQ(scene.ends, 1);
    EXPECT_FALSE(scene.player->isPlaying());
    // The clip has already finished, so a further seek past the end stays silent.
    scene.player->seek(scene.player->currentTime() + scene.player->length());
    scene.run(5);
    EXPECT_EQ(scene.ends, 1);

    scene.player->play();  // a finished clip starts over and can end again
    EXPECT_DOUBLE_EQ(scene.player->currentTime(), 0.0);
    scene.run(21);
    EXPECT_EQ(scene.ends, 2);
}

TEST(VideoEnd, SeekingAPausedOrStoppedClipRaisesNothing) {
    VideoScene scene;
    scene.player->seek(5);  // never played
    // The target of 5 s is clamped to the clip's length.
    EXPECT_DOUBLE_EQ(scene.player->currentTime(), 2.0);
    scene.player->play();
    scene.run(2);
    scene.player->pause();
    scene.player->seek(1.5);
    scene.run(5);
    EXPECT_DOUBLE_EQ(scene.player->currentTime(), 1.5);
    scene.player->play();
    // Resuming at 1.5 s, five steps of 0.1 reach the end at 2.0. That is the only end counted; the
    // two seeks added none.
    scene.run(5);
    EXPECT_EQ(scene.ends, 1);
}

TEST(VideoEnd, LoopingClipRaisesTheEventAtEveryWrapAndPlaysOn) {
    VideoScene scene;
    scene.player->loop = true;
    scene.player->play();
    scene.run(45);  // 4.5 s
    // The wraps come at 2 s and 4 s, and 4.5 - 4 leaves 0.5 s in the third round.
    EXPECT_EQ(scene.ends, 2);
    EXPECT_TRUE(scene.player->isPlaying());
    EXPECT_NEAR(scene.player->currentTime(), 0.5, 1e-6);
}

TEST(VideoEnd, ListenersCanBeRemovedAndMayStopThePlayerFromTheEvent) {
    VideoScene scene;
    int stoppedAt = -1;
    const int id = scene.player->addEndListener([&](VideoPlayer& p) {
        // Stopping rewinds at once, even from within the end event, so the time read on the next
        // line is already 0.
        p.stop();
        stoppedAt = int(p.currentTime());
    });
    scene.player->play();
    scene.player->seek(10);
    EXPECT_EQ(scene.ends, 1);
    EXPECT_EQ(stoppedAt, 0);
    scene.player->removeEndListener(id);
    // Back to the "not called" mark, so an unchanged -1 proves the removed listener stayed silent
    // while the scene's own listener counted a second end.
    stoppedAt = -1;
    scene.player->play();
    scene.player->seek(10);
    EXPECT_EQ(scene.ends, 2);
    EXPECT_EQ(stoppedAt, -1);
}

TEST(VideoClock, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
    for (bool realTime : {false, true}) {
        VideoScene scene;
        scene.player->useRealTime = realTime;
        // Real time here means the step given to frame() before scaling, not the wall clock: five
        // steps of 0.1 make 0.5 s, against 0 s of game time.
        scene.world.clock().timeScale = 0;
        scene.player->play();
        scene.run(5);
        EXPECT_NEAR(scene.player->currentTime(), realTime ? 0.5 : 0.0, 1e-6) << (realTime ? "real" : "game");
    }
}

TEST(VideoPicture, FramesFadeAndMoveByTheirKeysAndSubtitlesShowWithTheirFrame) {
    VideoScene scene;
    scene.player->play();
    scene.run(2);  // 0.2 s: the title card is 40 % faded in, 70 % of its size, 16 px up
    // Draw calls: the background fill, then the title card.
    ASSERT_EQ(scene.backend.calls.size(), 2u);
    const auto& card = scene.backend.calls[1].vertices;
    // At 0.2 s of the 0.5 s between keys the blend is 0.4: opacity 0.4, scale 0.5 + 0.4 * 0.5 =
    // 0.7, offset 0.4 * -40 = -16.
    EXPECT_NEAR(card[0].color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(card[1].position.x - card[0].position.x, 1920 * 0.7f, 0.1f);
    // Corners 0 and 2 lie on opposite horizontal edges, so their mean is the card's middle, which
    // scaling leaves in place.
    EXPECT_NEAR((card[0].position.y + card[2].position.y) / 2, 540 - 16, 0.1f);
    EXPECT_TRUE(scene.backend.textRequests.empty());

    scene.run(10);  // 1.2 s: only the second card, with its subtitle
    // Background, second card and subtitle. The list holds the last frame's calls only, or twelve
    // frames would have left far more.
    EXPECT_EQ(scene.backend.calls.size(), 3u);
    ASSERT_FALSE(scene.backend.textRequests.empty());
    EXPECT_EQ(scene.backend.textRequests.back(), "Long ago, in the hollow...");
}

TEST(VideoPicture, StopRewindsKeepingThePictureRemoveTakesItAway) {
    VideoScene scene;
    EXPECT_FALSE(scene.player->isShown());
    scene.run(1);
    EXPECT_TRUE(scene.backend.calls.empty());  // nothing until played
    scene.player->play();
    scene.run(12);
    // At 1.2 s the second card is showing, so the rewind has to change the picture and not just
    // the time.
    scene.player->stop();
    EXPECT_DOUBLE_EQ(scene.player->currentTime(), 0.0);
    scene.backend.textureRequests.clear();
    scene.run(1);
    EXPECT_FALSE(scene.backend.calls.empty());  // the screen is still covered, at the clip's start
    EXPECT_FALSE(scene.drewTexture("video/forest.svg"));
    scene.player->remove();
    EXPECT_FALSE(scene.player->isShown());
    scene.run(1);
    EXPECT_TRUE(scene.backend.calls.empty());
    // Neither stopping nor removing counts as reaching the end.
    EXPECT_EQ(scene.ends, 0);
}
