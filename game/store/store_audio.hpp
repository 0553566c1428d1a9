#pragma once
// An interface element that plays its own sound and goes away a second later, both called from the
// element's own animation (its clip's events "PlaySound" and "deactivate").

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Animator;
class AudioSource;
class Image;
}  // namespace eng

namespace game {

class StoreAudio : public eng::Component {
public:
    static constexpr float kDeactivateAfter = 1.0f;

    void onCreate() override;
    void PlaySound();
    void deactivate();

private:
    eng::Sequence DeactivateTimer();
    eng::Ref<eng::Image> image_;
    eng::Ref<eng::AudioSource> source_;
};

}  // namespace game
