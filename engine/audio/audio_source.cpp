/*
 * Tracks playback of one clip by arithmetic on the real-time clock and tells the AudioSystem, if
 * the world has one, about each change. play() copies clip, pitch and loop, so later edits wait
 * for the next play(). Position is elapsed_ plus the running segment; pausing folds that segment
 * into elapsed_ and unpausing begins a new one.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/audio/resample.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

#include <cmath>

namespace eng {

namespace {

AudioSystem* audioOf(const Component& c) { return c.world().system<AudioSystem>(); }

}  // namespace

// The playback fields are left out on purpose and take their defaults, so two sources never claim
// the same channel.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      priority(other.priority),
      group(other.group),
      playOnAwake(other.playOnAwake) {}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    Cloneable<AudioSource>::operator=(other);
    clip = other.clip;
    volume = other.volume;
    pitch = other.pitch;
    loop = other.loop;
    priority = other.priority;
    group = other.group;
    playOnAwake = other.playOnAwake;
    return *this;
}

AudioSource::~AudioSource() {
    // The system outlives every object of its world; a channel still held is handed back.
    if (playing_) {
        if (AudioSystem* audio = audioOf(*this)) audio->halt(*this);
    }
}

void AudioSource::play() {
    AudioSystem* audio = audioOf(*this);
    // Halts before the checks below, so a play() that cannot start still silences the old sound.
    if (audio) audio->halt(*this);
    playing_ = paused_ = false;
    // An empty clip is refused here, which keeps playbackTime() from taking a remainder by zero.
    if (!isActiveAndEnabled() || !clip || clip->frameCount() == 0) return;
    playingClip_ = clip;
    playPitch_ = playablePitch(pitch);
    playLoop_ = loop;
    elapsed_ = 0.0;
    segmentStart_ = time().realTime();
    playing_ = true;
    if (audio) audio->start(*this, playingClip_, playPitch_, playLoop_);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = paused_ = false;
    if (AudioSystem* audio = audioOf(*this)) audio->halt(*this);
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    // Must be read before paused_ is set, as rawPosition() then returns the old elapsed_.
    elapsed_ = rawPosition();
    paused_ = true;
    if (AudioSystem* audio = audioOf(*this)) audio->pause(*this);
}

void AudioSource::unPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    segmentStart_ = time().realTime();
    if (AudioSystem* audio = audioOf(*this)) audio->resume(*this);
}

double AudioSource::rawPosition() const {
    if (!playing_) return 0.0;
    if (paused_) return elapsed_;
    // At pitch 2, with elapsed_ 1.5 and 0.5 s on the clock since, the position is 2.5.
    return elapsed_ + (time().realTime() - segmentStart_) * playPitch_;
}

bool AudioSource::finished() const {
    // Needs playingClip_, so callers test playing_ first.
    return !playLoop_ && rawPosition() >= playingClip_->length();
}

bool AudioSource::isPlaying() const { return playing_ && !paused_ && !finished(); }

float AudioSource::playbackTime() const {
    if (!playing_ || finished()) return 0.0f;
    const double p = rawPosition();
    // A 2 s loop at raw position 5 reads 1.
    return static_cast<float>(playLoop_ ? std::fmod(p, playingClip_->length()) : p);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
