#pragma once
// A component that plays one clip. Its state (playing, paused, playback time) follows the world's
// real-time clock, so it reads the same with a sound device, the dummy driver or none at all;
// the audio system only mirrors that state onto a mixer channel.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"

#include <memory>

namespace eng {

class AudioSource : public Cloneable<AudioSource> {
public:
    // Authored. Clip, pitch and loop are read when play() starts; volume and group every frame.
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1 before the group's gain
    float pitch = 1.0f;   // playback speed; resampled, clamped to [0.1, 3]
    bool loop = false;
    int priority = 128;   // 0 most important, 256 least: who keeps a voice when all are busy
    AudioGroup group = AudioGroup::Sound;
    bool playOnAwake = false;

    AudioSource() = default;
    // A copy carries the authored fields only; it starts stopped.
    AudioSource(const AudioSource& other);
    // Authored fields only; what is playing is this source's own.
    AudioSource& operator=(const AudioSource& other);
    ~AudioSource() override;

    // From the start of the clip, also when it is already playing. Nothing on an inactive object
    // or with no clip.
    void play();
    void stop();
    void pause();
    void unPause();

    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip (clip time: at pitch 2 it runs twice as fast as the clock); 0 when stopped.
    float playbackTime() const;

    void onEnable() override;
    void onDisable() override;

private:
    double rawPosition() const;  // clip seconds since play, ignoring the loop
    bool finished() const;

    std::shared_ptr<const AudioClip> playingClip_;
    float playPitch_ = 1.0f;
    bool playLoop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double elapsed_ = 0.0;       // clip seconds before the running segment
    double segmentStart_ = 0.0;  // real time the running segment began
};

}  // namespace eng
