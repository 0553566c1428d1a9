#pragma once
// Plays an authored VideoClip full screen: over the world, under the screen's own controls (a skip
// button, a loading screen). The end of the clip raises the
// end event once per play-through, whether reached by playing on or by seeking past it:
//
//   player.addEndListener([this](VideoPlayer&) { loadMenu(); });
//   player.seek(player.currentTime() + player.length());   // skip: ends at once
//
// Time advances with game time, or with real time when `useRealTime` is set.

#include "engine/core/component.hpp"
#include "engine/render/drawable.hpp"
#include "engine/video/video_clip.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace eng {

class VideoPlayer : public Component, public Drawable {
public:
    using EndListener = std::function<void(VideoPlayer&)>;

    VideoClip clip;
    bool playOnEnable = false;
    bool useRealTime = false;
    bool loop = false;                    // a looping clip raises the end event at every wrap
    Color background = Color::black();    // fills the screen behind the frames while shown
    TextStyle subtitleStyle;
    float subtitleMargin = 60;            // canvas pixels from the bottom edge

    VideoPlayer() { sortingLayer = sorting::kScreenUi - 1; }

    // Plays from the current time; a clip that has ended starts over. Shows the video again if removed.
    void play();
    void pause() { playing_ = false; }
    // Stops and rewinds; the first frame stays on screen.
    void stop();
    // Stops and takes the picture off the screen.
    void remove();
    bool isPlaying() const { return playing_; }
    bool isShown() const { return shown_; }
    double currentTime() const { return time_; }
    float length() const { return clip.length; }
    // Moves to a time in [0, length]; reaching the end while playing ends the clip at once.
    void seek(double seconds);

    int addEndListener(EndListener listener);
    void removeEndListener(int id);
    void clearEndListeners() { listeners_.clear(); }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void draw(RenderContext& ctx) override;

private:
    void advanceTo(double t);
    void raiseEnd();
    void drawFrame(RenderContext& ctx, const VideoFrame& frame, float localTime);

    double time_ = 0;
    bool playing_ = false;
    bool shown_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, EndListener>> listeners_;
};

}  // namespace eng
