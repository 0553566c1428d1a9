#pragma once
// The shadow token of the final battle: it drifts left bobbing up and down; the character takes it by
// touching it, and it then launches a shadow arrow and fades out.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/core/tags.hpp"
#include "game/core/pooled_object.hpp"

#include <string>

namespace eng {
class Animator;
}

namespace game {

class ObjectPooler;

class PowerUp : public eng::Cloneable<PowerUp>, public IPooledObject {
public:
    float frequency = 10;  // radians per second of game time
    float magnitude = 1;   // units
    float speed = 1;       // units per second toward -x
    eng::Ref<eng::Animator> anim;
    eng::Vec3 pos{};       // the drifting centre of the bobbing
    eng::Vec3 axis{0, 1, 0};
    std::string tokenTag{tags::kShadowTokenArrow};
    eng::Ref<ObjectPooler> myObjectPooler;
    bool canCollide = true;

    static constexpr float kArrowLifetime = 5;

    void OnObjectSpawn() override;
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Sequence SpawnShadowMissle();
};

}  // namespace game
