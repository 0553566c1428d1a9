#pragma once
// A sprite that flashes once: each time its object is enabled, the object grows from `fromScale` to
// `toScale` (fast at first, settling at the end) while the sprite fades out, over `seconds` of game
// time. It scales its own object, so it goes on a child of an effect whose root others may scale.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class SpriteRenderer;

class SpriteFlash : public Cloneable<SpriteFlash> {
public:
    float seconds = 0.3f;
    float fromScale = 0.6f;
    float toScale = 1.2f;

    void onCreate() override;
    void onEnable() override;
    void update() override;

private:
    void show(float progress);

    Ref<SpriteRenderer> sprite_;
    float peakAlpha_ = 1;  // the sprite's authored alpha
    float age_ = 0;
};

}  // namespace eng
