#pragma once
// A decoded sound in the mixer's one format (16-bit, stereo, 44.1 kHz), and the cache that loads
// clips from the asset folder once each.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct AudioFormat {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
};

class AudioClip {
public:
    // samples: interleaved stereo frames at AudioFormat::kRate.
    AudioClip(std::string name, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frameCount() const { return samples_.size() / AudioFormat::kChannels; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frameCount()) / AudioFormat::kRate; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

// WAV is decoded without a sound device; other formats (OGG) need the mixer open.
// Returns nullptr with one log line when the file is missing or cannot be decoded.
std::shared_ptr<const AudioClip> decodeAudioFile(const std::string& path, bool mixerOpen);

// The asset folder: $STARHOLLOW_ASSET_DIR when set, else "assets" beside the working folder.
std::string defaultAssetRoot();

class AudioClipCache {
public:
    explicit AudioClipCache(std::string assetRoot = defaultAssetRoot(), bool mixerOpen = false);

    // "sounds/Coin.wav" below the asset folder, or an absolute path. A failure is remembered,
    // so a missing file costs one log line however often it is asked for (none when the whole
    // asset folder is missing).
    std::shared_ptr<const AudioClip> load(std::string_view path);
    void clear() { clips_.clear(); }
    // Lets go of every clip nothing else holds (a scene change: the scene that used it is gone); it is
    // decoded again if asked for later. Files that could not be read stay remembered.
    void releaseUnused();
    size_t size() const { return clips_.size(); }

private:
    std::string root_;
    bool mixerOpen_;
    // A whole asset folder missing is reported once by whoever chose it; a line per clip would bury it.
    bool rootMissing_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace eng
