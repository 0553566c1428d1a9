#pragma once
// The world's audio: the device, the mixer, the clip cache, and the mixer channels that carry
// the sources. Add it to a world once; sources find it themselves. Silent output (or a device
// that would not open) keeps every source's observable state and skips the channels.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace eng {

class AudioSource;

class AudioSystem : public System {
public:
    enum class Output { Device, Silent };

    explicit AudioSystem(Output output = Output::Device, std::string assetRoot = defaultAssetRoot());
    ~AudioSystem() override;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    AudioClipCache& clips() { return clips_; }
    bool hasDevice() const { return device_ && device_->isOpen(); }
    // The app is in the background: the device's voices hold until it returns.
    void setBackgrounded(bool backgrounded) {
        if (device_) device_->setBackgrounded(backgrounded);
    }

    // The mixer channel carrying a source, or -1 (silent, stopped, or outvoted by priority).
    int channelOf(const AudioSource& source) const;

    // Called by AudioSource.
    void start(AudioSource& source, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop);
    void halt(const AudioSource& source);
    void pause(const AudioSource& source);
    void resume(const AudioSource& source);

    // Volumes follow the sources and the mixer; finished or vanished sources free their channel. In
    // the first frame of a new scene, what none of its sources holds is let go (releaseUnused).
    void afterLateUpdate(World&) override;

private:
    struct Voice {
        bool used = false;
        Ref<AudioSource> owner;  // reads empty once the source is destroyed
        int priority = 0;
    };
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // held so its samples outlive the chunk
        std::vector<int16_t> resampled;         // empty at pitch 1: the clip's own samples are played
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    // The clips (and their mixer chunks) that no source of the scene, no survivor and no template
    // holds, unless a channel still plays them out.
    void releaseUnused();
    int pickChannel(int priority);
    void applyVolume(int channel, const AudioSource& source);
    void release(int channel);

    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    AudioClipCache clips_;
    std::vector<Voice> voices_;
    // Per clip and pitch (in thousandths).
    std::map<std::pair<const AudioClip*, int>, Chunk> chunks_;
    int sceneGeneration_ = 0;  // the scene change last seen
};

}  // namespace eng
