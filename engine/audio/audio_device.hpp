#pragma once
// The sound device, opened for the lifetime of this object. A machine with no sound card falls
// back to SDL's dummy driver; if even that fails the game runs silent, with one log line.

namespace eng {

class AudioDevice {
public:
    // Enough voices for a busy boss fight: music, a beam loop, and bursts of hits and shots.
    static constexpr int kChannels = 64;
    // About 12 ms at 44.1 kHz: short enough that a hit sounds on the frame it lands.
    static constexpr int kBufferFrames = 512;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return open_; }
    // The app went to the background: every sounding voice holds, and only those start again on
    // return (a source the game paused itself stays paused). Safe from the OS's thread.
    void setBackgrounded(bool backgrounded);
    bool backgrounded() const { return backgrounded_; }

private:
    bool backgrounded_ = false;
    bool heldByBackground_[kChannels] = {};
    bool open_ = false;
    bool subsystemUp_ = false;
};

}  // namespace eng
