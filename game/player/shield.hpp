#pragma once
// The defence power's shield visual: rides on the character for its short life and, when authored to,
// turns an enemy shot it stops into a heart.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class character;

class Shield : public eng::Cloneable<Shield> {
public:
    static constexpr float kLifetime = 0.792f;  // the length of the shield's animation

    bool HealthAbsorb = false;
    eng::Ref<eng::Object> cha;
    eng::Ref<character> thecharacter;

    void onStart() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
