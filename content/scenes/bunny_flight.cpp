/*
 * Cuts a flight path into wing strokes of 0.14 seconds and appends one moving frame per stroke to
 * a clip.
 */
#include "content/scenes/bunny_flight.hpp"

#include <utility>

namespace content {

namespace {
constexpr float kFlapSeconds = 0.14f;
}

void addBunnyFlight(eng::VideoClip& clip, const BunnyFlight& flight) {
    int stroke = 0;
    // From 0.8 until 1.0 gives strokes at 0.8 and 0.94; the last may run past the end.
    for (float t = flight.from; t < flight.until; t += kFlapSeconds, ++stroke) {
        eng::VideoFrame f;
        f.image = stroke % 2 ? "sprites/character/flap_down.svg" : "sprites/character/flap_up.svg";
        f.start = t;
        f.duration = kFlapSeconds;
        const float size = flight.size(t);
        f.size = {size, size};
        f.position = flight.at(t);
        const eng::Vec2 end = flight.at(t + kFlapSeconds);
        // Offsets count from the frame's position, so a stroke ends where the next begins.
        f.keys = {{0, 1, 1, {0, 0}}, {kFlapSeconds, 1, 1, {end.x - f.position.x, end.y - f.position.y}}};
        clip.frames.push_back(std::move(f));
    }
}

}  // namespace content
