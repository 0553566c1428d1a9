/*
 * Samples keyframe tracks and builds the clips that hold them. localTime() turns the time since a
 * state began into clip time, which is what the tracks' sample() methods expect. ClipBuilder takes
 * keys and events in any order and build() sorts them, which the binary search behind sampling
 * relies on. build() moves the clip out, so a builder serves for one clip.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Index of the last key at or before `time`; 0 before the first key.
template <class T>
size_t keyAtOrBefore(const std::vector<Keyframe<T>>& keys, float time) {
    // Finds the first key later than time and steps back one. With keys at 0, 1 and 2, both time 1
    // and time 1.5 give index 1. Callers rule out an empty list first, where index 0 would point
    // at nothing.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe<T>& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

template <class T>
void sortByTime(std::vector<T>& items) {
    // Stable, so keys at the same time keep the order they were written in: a linear track runs up
    // to the first of them and jumps to the last.
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

}  // namespace

float FloatTrack::sample(float time) const {
    if (keys.empty()) return 0;
    size_t i = keyAtOrBefore(keys, time);
    const Keyframe<float>& a = keys[i];
    // The last test covers times before the first key, where the index is 0 although that key
    // hasn't been reached; blending there would extrapolate backwards.
    if (interpolation == Interpolation::Stepped || i + 1 == keys.size() || time <= a.time) return a.value;
    const Keyframe<float>& b = keys[i + 1];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // A key of 2 at 1 s and one of 6 at 3 s give 3 at 1.5 s, a quarter of the way.
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

const std::string* SpriteTrack::sample(float time) const {
    if (keys.empty()) return nullptr;
    // Points into the track, so the result is valid only while the track and its keys are. Before
    // the first key this is already the first sprite.
    return &keys[keyAtOrBefore(keys, time)].value;
}

float AnimationClip::localTime(double stateTime) const {
    if (stateTime <= 0) return 0;
    if (!loop) return stateTime >= length ? length : static_cast<float>(stateTime);
    // With length 2, a state time of 5 leaves 1, after two whole rounds. The sum is done in double
    // so that a loop which has run for long keeps its precision.
    return static_cast<float>(stateTime - std::floor(stateTime / length) * length);
}

bool AnimationClip::animates(Channel c) const {
    return std::any_of(tracks.begin(), tracks.end(), [c](const FloatTrack& t) { return t.channel == c; });
}

// --- builder ---

ClipBuilder::ClipBuilder(std::string name, float length) {
    clip_.name = std::move(name);
    clip_.length = length;
}

ClipBuilder& ClipBuilder::loop(bool on) {
    clip_.loop = on;
    return *this;
}

FloatTrack& ClipBuilder::trackFor(Channel channel, Interpolation interpolation) {
    // One track per channel: keys from separate calls join the same track, and the interpolation
    // given last applies to the earlier keys too.
    for (FloatTrack& t : clip_.tracks)
        if (t.channel == channel) {
            t.interpolation = interpolation;
            return t;
        }
    clip_.tracks.push_back({channel, interpolation, {}});
    // The reference holds only until another track is added, which may move the vector's contents.
    return clip_.tracks.back();
}

ClipBuilder& ClipBuilder::track(Channel channel, std::initializer_list<Keyframe<float>> keys,
                                Interpolation interpolation) {
    FloatTrack& t = trackFor(channel, interpolation);
    t.keys.insert(t.keys.end(), keys.begin(), keys.end());
    return *this;
}

// Fits positions and scales only. Rotation has no y channel, so its channels don't come in threes.
ClipBuilder& ClipBuilder::vectorTracks(Channel firstAxis, std::initializer_list<Keyframe<Vec3>> keys,
                                       Interpolation i) {
    // The three axes of a channel group follow each other in Channel.
    for (int axis = 0; axis < 3; ++axis) {
        FloatTrack& t = trackFor(static_cast<Channel>(static_cast<int>(firstAxis) + axis), i);
        for (const auto& k : keys)
            t.keys.push_back({k.time, axis == 0 ? k.value.x : axis == 1 ? k.value.y : k.value.z});
    }
    return *this;
}

ClipBuilder& ClipBuilder::position(std::initializer_list<Keyframe<Vec3>> keys, Interpolation i) {
    return vectorTracks(Channel::PositionX, keys, i);
}

ClipBuilder& ClipBuilder::positionX(std::initializer_list<Keyframe<float>> keys, Interpolation i) {
    return track(Channel::PositionX, keys, i);
}

ClipBuilder& ClipBuilder::positionY(std::initializer_list<Keyframe<float>> keys, Interpolation i) {
    return track(Channel::PositionY, keys, i);
}

ClipBuilder& ClipBuilder::scale(std::initializer_list<Keyframe<Vec3>> keys, Interpolation i) {
    return vectorTracks(Channel::ScaleX, keys, i);
}

ClipBuilder& ClipBuilder::rotationZ(std::initializer_list<Keyframe<float>> keys, Interpolation i) {
    return track(Channel::RotationZ, keys, i);
}

ClipBuilder& ClipBuilder::rotationX(std::initializer_list<Keyframe<float>> keys, Interpolation i) {
    return track(Channel::RotationX, keys, i);
}

ClipBuilder& ClipBuilder::color(std::initializer_list<Keyframe<Color>> keys, Interpolation i) {
    for (int c = 0; c < 4; ++c) {
        // Relies on ColorR to ColorA standing in Channel in the same order as the array below.
        FloatTrack& t = trackFor(static_cast<Channel>(static_cast<int>(Channel::ColorR) + c), i);
        for (const auto& k : keys) {
            const float channels[] = {k.value.r, k.value.g, k.value.b, k.value.a};
            t.keys.push_back({k.time, channels[c]});
        }
    }
    return *this;
}

ClipBuilder& ClipBuilder::alpha(std::initializer_list<Keyframe<float>> keys, Interpolation i) {
    // The same track that color() fills with its alpha values, so using both on one clip merges
    // their keys.
    return track(Channel::ColorA, keys, i);
}

ClipBuilder& ClipBuilder::dissolve(std::initializer_list<Keyframe<float>> keys, Interpolation i) {
    return track(Channel::Dissolve, keys, i);
}

ClipBuilder& ClipBuilder::sprites(std::initializer_list<Keyframe<std::string>> keys) {
    clip_.sprite.keys.insert(clip_.sprite.keys.end(), keys.begin(), keys.end());
    return *this;
}

ClipBuilder& ClipBuilder::event(float time, std::string method) {
    clip_.events.push_back({time, std::move(method)});
    return *this;
}

std::shared_ptr<const AnimationClip> ClipBuilder::build() {
    constexpr float kShortest = 1e-3f;
    // Negated so that a NaN length is caught as well. A zero length would make localTime() divide
    // by zero when looping.
    if (!(clip_.length >= kShortest)) {
        log::warn("animation clip " + clip_.name + " has no length; it plays as 1 ms");
        clip_.length = kShortest;
    }
    for (FloatTrack& t : clip_.tracks) sortByTime(t.keys);
    sortByTime(clip_.sprite.keys);
    sortByTime(clip_.events);
    return std::make_shared<const AnimationClip>(std::move(clip_));
}

}  // namespace eng
