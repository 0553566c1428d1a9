#pragma once
// Debug player for one audio source: plays it at start, with a pause and a continue control.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class AudioPlay : public eng::Component {
public:
    // Where the two debug controls sit, in screen pixels (x, y, width, height).
    static constexpr float kPauseRect[4] = {10, 70, 150, 30};
    static constexpr float kContinueRect[4] = {10, 170, 150, 30};

    void onStart() override;
    // "Pause": logs the playback time at which it stopped.
    void Pause();
    // "Continue"
    void Continue();

private:
    eng::Ref<eng::AudioSource> source_;
};

}  // namespace game
