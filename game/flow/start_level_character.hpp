#pragma once
// The character's flight into the screen at the stage's start, in real time: after 1.5 s it moves from
// StartMarker to endMarker, its progress growing by speed × Acceleration per real second.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Animator;
}

namespace game {

class StartLevelCharacter : public eng::Component {
public:
    eng::Ref<eng::Object> StartMarker, endMarker;
    float lerpPct = 0;
    bool IsLerping = false;
    float Acceleration = 1.0f;
    float speed = 0.5f;
    eng::Ref<eng::Animator> animator;  // the character's own when left empty

    static constexpr float kDelayRealSeconds = 1.5f;

    void onStart() override;
    void update() override;

private:
    eng::Sequence WaitAndFly();
};

}  // namespace game
