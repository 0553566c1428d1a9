/*
 * Turns sound files into AudioClip samples in the mixer's format and keeps the results by path.
 * AudioClipCache::load answers from its map or calls decodeAudioFile, which opens the file, checks
 * its first bytes, hands it to the SDL or SDL_mixer decoder and closes it again. Both decoders
 * return null on failure, and the cache stores that null too, so a failed path is not opened again
 * until clear().
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/asset_files.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
    // frameCount() rounds down, so 5 samples count as 2 frames and are cut to 4.
    samples_.resize(frameCount() * AudioFormat::kChannels);  // whole frames only
}

namespace {

// An odd trailing byte is dropped: 7 bytes give 3 samples.
std::vector<int16_t> toSamples(const Uint8* bytes, size_t length) {
    std::vector<int16_t> out(length / sizeof(int16_t));
    std::memcpy(out.data(), bytes, out.size() * sizeof(int16_t));
    return out;
}

// SDL's own WAV reader and converter: works with no audio device at all.
std::shared_ptr<const AudioClip> decodeWav(const std::string& path, SDL_RWops* rw) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 0 leaves rw open, since decodeAudioFile closes it for both decoders.
    if (!SDL_LoadWAV_RW(rw, 0, &wavFormat, &buffer, &length)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, AudioFormat::kChannels,
                          AudioFormat::kRate) < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // input.
    std::vector<Uint8> work(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    return std::make_shared<AudioClip>(path, toSamples(work.data(), converted));
}

// The mixer decodes into the device format, which is opened as AudioFormat exactly.
std::shared_ptr<const AudioClip> decodeWithMixer(const std::string& path, SDL_RWops* rw) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    if (!chunk) return nullptr;
    auto clip = std::make_shared<AudioClip>(path, toSamples(chunk->abuf, chunk->alen));
    Mix_FreeChunk(chunk);
    return clip;
}

// Rewinds after the check, because the decoder must read the header from the start.
bool isWav(SDL_RWops* rw) {
    char magic[4] = {};
    const bool riff = SDL_RWread(rw, magic, 1, 4) == 4 && std::memcmp(magic, "RIFF", 4) == 0;
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    return riff;
}

}  // namespace

std::shared_ptr<const AudioClip> decodeAudioFile(const std::string& path, bool mixerOpen) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        log::warn("audio clip not found: " + path);
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip;
    if (isWav(rw)) {
        clip = decodeWav(path, rw);
    } else if (mixerOpen) {
        clip = decodeWithMixer(path, rw);
    } else {
        // Gives the warning below a reason to print, as no decoder ran to set one.
        SDL_SetError("only WAV can be decoded without a sound device");
    }
    SDL_RWclose(rw);
    if (!clip) log::warn("audio clip could not be decoded: " + path + " (" + SDL_GetError() + ")");
    return clip;
}

std::string defaultAssetRoot() {
    const char* env = std::getenv("STARHOLLOW_ASSET_DIR");
    return env && *env ? std::string(env) : std::string("assets");
}

AudioClipCache::AudioClipCache(std::string assetRoot, bool mixerOpen)
    : root_(std::move(assetRoot)), mixerOpen_(mixerOpen) {
    // Checked once here; a folder created later is not noticed by this cache.
    rootMissing_ = !assetFolderExists(root_);
}

void AudioClipCache::releaseUnused() {
    // A count of 1 is the cache's own reference. Null entries fail the first test and so stay
    // remembered.
    std::erase_if(clips_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

std::shared_ptr<const AudioClip> AudioClipCache::load(std::string_view path) {
    std::string key(path);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    const bool absolute = !key.empty() && key.front() == '/';
    std::shared_ptr<const AudioClip> clip;
    // With the root missing, a relative path skips decoding and its log line, while an absolute
    // one is still tried.
    if (absolute || !rootMissing_) clip = decodeAudioFile(absolute ? key : root_ + "/" + key, mixerOpen_);
    clips_.emplace(std::move(key), clip);
    return clip;
}

}  // namespace eng
