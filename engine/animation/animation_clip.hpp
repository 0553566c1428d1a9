#pragma once
// A clip: a length, a loop flag, keyframed tracks and timed events. Clips are immutable once built and
// shared by every animator that plays them (see animation_graph.hpp for how content writes them).

#include "engine/core/math.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class Interpolation { Linear, Stepped };

// What a float track drives. Positions, rotations and scales are the object's local ones; colour
// channels are the SpriteRenderer's tint, Dissolve its dissolve amount (0 whole .. 1 gone).
enum class Channel { PositionX, PositionY, PositionZ, RotationX, RotationZ, ScaleX, ScaleY, ScaleZ,
                     ColorR, ColorG, ColorB, ColorA, Dissolve };
inline constexpr int kChannelCount = 13;

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

struct FloatTrack {
    Channel channel = Channel::PositionX;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe<float>> keys;  // sorted by time

    // Holds the first key's value before it and the last key's after it.
    float sample(float time) const;
};

// Sprite swaps are always stepped: an image cannot be half of two images.
struct SpriteTrack {
    std::vector<Keyframe<std::string>> keys;  // sorted by time
    // nullptr when the track has no keys.
    const std::string* sample(float time) const;
};

// Calls every handler registered under `method` on the animator, when play passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<FloatTrack> tracks;
    SpriteTrack sprite;
    std::vector<AnimationEvent> events;  // sorted by time

    // Clip-local time for a time since the state began: wrapped when looping, held at the end otherwise.
    float localTime(double stateTime) const;
    bool animates(Channel c) const;
};

// Builds a clip in a few readable lines; build() sorts keys and events and checks the length.
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length);

    ClipBuilder& loop(bool on = true);
    ClipBuilder& track(Channel channel, std::initializer_list<Keyframe<float>> keys,
                       Interpolation interpolation = Interpolation::Linear);
    ClipBuilder& position(std::initializer_list<Keyframe<Vec3>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& positionX(std::initializer_list<Keyframe<float>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& positionY(std::initializer_list<Keyframe<float>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& scale(std::initializer_list<Keyframe<Vec3>> keys, Interpolation i = Interpolation::Linear);
    // Euler degrees about z (spin, tilt) and about x (a 180 degree flip mirrors the sprite).
    ClipBuilder& rotationZ(std::initializer_list<Keyframe<float>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& rotationX(std::initializer_list<Keyframe<float>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& color(std::initializer_list<Keyframe<Color>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& alpha(std::initializer_list<Keyframe<float>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& dissolve(std::initializer_list<Keyframe<float>> keys, Interpolation i = Interpolation::Linear);
    ClipBuilder& sprites(std::initializer_list<Keyframe<std::string>> keys);
    ClipBuilder& event(float time, std::string method);

    std::shared_ptr<const AnimationClip> build();

private:
    FloatTrack& trackFor(Channel channel, Interpolation interpolation);
    ClipBuilder& vectorTracks(Channel firstAxis, std::initializer_list<Keyframe<Vec3>> keys, Interpolation i);
    AnimationClip clip_;
};

}  // namespace eng
