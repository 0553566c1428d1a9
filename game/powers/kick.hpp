#pragma once
// The kick's hit area: handed out by the kick cast, it rides on the character for a moment and turns
// enemy shots away. Shots find it by its object name "Kick" and read `reflect`.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/shot_turner.hpp"

namespace game {

class Kick : public eng::Cloneable<Kick, ShotTurner> {
public:
    eng::Ref<eng::Object> cha;     // the character's object, followed every frame
    // reflect (from ShotTurner) is set by each cast
    float deactivateTime = 0.2f;   // seconds left
    float deactivateMaxTime = 0.2f;

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void link();
};

}  // namespace game
