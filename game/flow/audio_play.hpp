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
    // Where the two debug controls sit, in canvas pixels.
    static constexpr eng::Rect kPauseRect{10, 70, 150, 30};
    static constexpr eng::Rect kContinueRect{10, 170, 150, 30};

    void onStart() override;
    // Asks for the two buttons every frame (they draw only while asked for).
    void update() override;
    // "Pause": logs the playback time at which it stopped.
    void Pause();
    // "Continue"
    void Continue();

private:
    eng::Ref<eng::AudioSource> source_;
};

}  // namespace game
