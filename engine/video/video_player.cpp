/*
 * Runs a clip's clock and paints the frames due at its current time. While playing, both the
 * per-frame update and a seek go through advanceTo, which finds the end and calls the listeners.
 * Drawing only reads the time, and being shown is separate from playing, so a paused or stopped
 * clip keeps its picture until it is removed.
 */
#include "engine/video/video_player.hpp"

#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void VideoPlayer::play() {
    if (time_ >= clip.length && !playing_) time_ = 0;
    playing_ = true;
    shown_ = true;
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::remove() {
    stop();
    shown_ = false;
}

void VideoPlayer::seek(double seconds) {
    if (!std::isfinite(seconds)) return;
    // Only a playing clip can end here. While paused or stopped the time is just clamped, and no
    // listener hears of it.
    if (playing_)
        advanceTo(std::max(seconds, 0.0));
    else
        time_ = std::clamp(seconds, 0.0, double(std::max(clip.length, 0.0f)));
}

void VideoPlayer::advanceTo(double t) {
    const double length = std::max(clip.length, 0.0f);
    if (t < length) {
        time_ = t;
        return;
    }
    // A clip of zero length ends even when looping, as there is nothing to wrap around. With
    // length 10, a step to 12.5 continues from 2.5.
    if (loop && length > 0) {
        time_ = std::fmod(t, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    // Comes last, with the time and playing flag settled, so a listener that calls play() restarts
    // from 0 and nothing here undoes it.
    raiseEnd();
}

void VideoPlayer::raiseEnd() {
    // A copy: a listener may add or remove listeners, or play the clip again.
    const auto listeners = listeners_;
    // A listener removed during this round is still called, because the copy holds it.
    for (const auto& [id, fn] : listeners)
        if (fn) fn(*this);
}

int VideoPlayer::addEndListener(EndListener listener) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void VideoPlayer::removeEndListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void VideoPlayer::onEnable() {
    if (auto* rs = renderSystemOf(*this)) rs->add(*this);
    if (playOnEnable) play();
}

void VideoPlayer::onDisable() {
    if (auto* rs = renderSystemOf(*this)) rs->remove(*this);
}

void VideoPlayer::update() {
    if (!playing_) return;
    const Clock& clock = time();
    advanceTo(time_ + (useRealTime ? clock.unscaledDeltaTime() : clock.deltaTime()));
}

void VideoPlayer::draw(RenderContext& ctx) {
    if (!shown_) return;
    ctx.backend.fillRect({0, 0, ctx.canvasSize.x, ctx.canvasSize.y}, background);
    const float t = float(time_);
    // List order is drawing order: where frames overlap in time, the later entry covers the
    // earlier one, which allows cross-fades.
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        const VideoFrame& f = clip.frames[i];
        const float end = clip.frameEnd(i);
        // At the very end the last frames hold, as a finished clip keeps its final picture.
        const bool showing = t >= f.start && (t < end || (t >= clip.length && end >= clip.length));
        if (showing) drawFrame(ctx, f, t - f.start);
    }
}

void VideoPlayer::drawFrame(RenderContext& ctx, const VideoFrame& f, float localTime) {
    const VideoKey look = VideoClip::sample(f.keys, localTime);
    // A fully faded frame hides its subtitle too, as both share this alpha.
    if (look.alpha <= 0) return;
    const Color tint{1, 1, 1, math::clamp01(look.alpha)};
    if (!f.image.empty()) {
        const Vec2 centre = f.position + look.offset;
        const Vec2 half = f.size * (look.scale * 0.5f);
        const Vec2 corners[4] = {{centre.x - half.x, centre.y - half.y},
                                 {centre.x + half.x, centre.y - half.y},
                                 {centre.x + half.x, centre.y + half.y},
                                 {centre.x - half.x, centre.y + half.y}};
        // The texture is requested at the frame's unscaled size, so a scale animation stretches
        // the quad and keeps asking for the same dimensions.
        ctx.backend.drawQuad(ctx.backend.texture(f.image, int(f.size.x), int(f.size.y)), corners, tint);
    }
    if (!f.subtitle.empty()) {
        const TextureId label = ctx.backend.text(f.subtitle, subtitleStyle);
        const Vec2 size = ctx.backend.textureSize(label);
        const float left = (ctx.canvasSize.x - size.x) * 0.5f;
        const float bottom = ctx.canvasSize.y - subtitleMargin;
        const Vec2 corners[4] = {{left, bottom - size.y}, {left + size.x, bottom - size.y}, {left + size.x, bottom},
                                 {left, bottom}};
        ctx.backend.drawQuad(label, corners, tint);
    }
}

}  // namespace eng
