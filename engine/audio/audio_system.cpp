/*
 * Carries playing sources on mixer channels, where voices_[ch] records who owns channel ch. A
 * source's start() fetches or builds a chunk for its clip and pitch, picks a channel and plays;
 * afterLateUpdate then refreshes volumes and frees channels whose source ended or vanished.
 * Without an open device voices_ stays empty, so channel lookups give -1 and the calls do nothing.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/resample.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

AudioSystem::AudioSystem(Output output, std::string assetRoot)
    : device_(output == Output::Device ? std::make_unique<AudioDevice>() : nullptr),
      clips_(std::move(assetRoot), hasDevice()) {
    if (hasDevice()) voices_.resize(AudioDevice::kChannels);
}

AudioSystem::~AudioSystem() {
    // Channels stop before their chunks are freed, and device_ closes the mixer only after this
    // body has run.
    if (hasDevice()) Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.chunk);
}

int AudioSystem::channelOf(const AudioSource& source) const {
    for (size_t ch = 0; ch < voices_.size(); ++ch) {
        if (voices_[ch].used && voices_[ch].owner == &source) return static_cast<int>(ch);
    }
    return -1;
}

Mix_Chunk* AudioSystem::chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is rounded to thousandths: 1.0004 becomes 1000 and shares the plain chunk, with no
    // resampling.
    const auto key = std::make_pair(clip.get(), static_cast<int>(std::lround(pitch * 1000.0f)));
    auto it = chunks_.find(key);
    if (it == chunks_.end()) {
        Chunk entry;
        entry.clip = clip;
        if (key.second != 1000) entry.resampled = resampleForPitch(clip->samples(), AudioFormat::kChannels, pitch);
        const auto& data = entry.resampled.empty() ? clip->samples() : entry.resampled;
        // The mixer reads the buffer in place and never writes it.
        entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data.data())),
                                        static_cast<Uint32>(data.size() * sizeof(int16_t)));
        // Moving the entry keeps the vector's heap buffer in place, so the pointer given to the
        // mixer stays valid.
        it = chunks_.emplace(key, std::move(entry)).first;
    }
    return it->second.chunk;
}

// A higher number is less important. For a request at 128 with all channels busy, a voice at 250
// yields before one at 200; if all are at 100 the result is -1.
int AudioSystem::pickChannel(int priority) {
    int victim = -1;
    for (size_t i = 0; i < voices_.size(); ++i) {
        const int ch = static_cast<int>(i);
        const Voice& v = voices_[i];
        if (v.used ? !v.owner : !Mix_Playing(ch)) return ch;  // free, or its source is gone
        // The least important voice gives way, and only to a source at least as important.
        if (v.used && v.priority >= priority && (victim < 0 || v.priority > voices_[victim].priority)) victim = ch;
    }
    return victim;
}

void AudioSystem::start(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop) {
    if (!hasDevice()) return;
    // Drops the source's earlier voice, so that it never owns two channels.
    halt(source);
    Mix_Chunk* chunk = chunkFor(clip, pitch);
    const int ch = chunk ? pickChannel(source.priority) : -1;
    if (ch < 0) return;  // outvoted: the source keeps time without a voice
    release(ch);
    // Set before playing, so the first samples do not sound at the previous owner's volume.
    applyVolume(ch, source);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
    voices_[ch] = Voice{true, Ref<AudioSource>(&source), source.priority};
}

void AudioSystem::release(int channel) {
    Mix_HaltChannel(channel);
    voices_[channel] = Voice{};
}

void AudioSystem::halt(const AudioSource& source) {
    if (const int ch = channelOf(source); ch >= 0) release(ch);
}

void AudioSystem::pause(const AudioSource& source) {
    if (const int ch = channelOf(source); ch >= 0) Mix_Pause(ch);
}

void AudioSystem::resume(const AudioSource& source) {
    if (const int ch = channelOf(source); ch >= 0) Mix_Resume(ch);
}

void AudioSystem::applyVolume(int channel, const AudioSource& source) {
    const float gain = std::clamp(source.volume, 0.0f, 1.0f) * mixer_.gain(source.group);
    // Mixer gain can exceed 1 (+20 dB is 10), so the product is clamped again before scaling.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioSystem::releaseUnused() {
    // Each chunk holds a reference to its clip. A clip cached and chunked at two pitches has a
    // count of 3 when no source holds it.
    std::map<const AudioClip*, long> chunksOf;
    for (const auto& [key, entry] : chunks_) ++chunksOf[key.first];
    auto playing = [this](const Mix_Chunk* chunk) {
        for (size_t ch = 0; ch < voices_.size(); ++ch)
            if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == chunk) return true;
        return false;
    };
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // Held by the cache and its own chunks alone: no source has it.
        const bool unused = it->second.clip.use_count() == 1 + chunksOf[it->first.first];
        if (unused && !playing(it->second.chunk)) {
            // Erasing the chunk drops one reference, so the tally must drop too or the clip's next
            // chunk would look held.
            --chunksOf[it->first.first];
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes last: the cache lets a clip go only once its chunks have released it.
    clips_.releaseUnused();
}

void AudioSystem::afterLateUpdate(World& world) {
    // After the new scene's first update: its sources hold what it plays.
    if (world.scenes().generation() != sceneGeneration_) {
        sceneGeneration_ = world.scenes().generation();
        releaseUnused();
    }
    for (size_t ch = 0; ch < voices_.size(); ++ch) {
        if (!voices_[ch].used) continue;
        AudioSource* owner = voices_[ch].owner.get();
        // Paused sources keep their channel, so unPause() can resume it.
        if (!owner || (!owner->isPlaying() && !owner->isPaused())) {
            release(static_cast<int>(ch));
        } else {
            applyVolume(static_cast<int>(ch), *owner);
        }
    }
}

}  // namespace eng
