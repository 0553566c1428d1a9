#pragma once
// A pooled pickup (coin, crystal or heart token): drifts along x for 8 s and vanishes, or is collected
// when the character touches it; the character adds its value by the token's tag. With the magnet
// rune a magnetic token that comes near enough flies to the character.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace game {

class Token : public eng::Cloneable<Token>, public IPooledObject {
public:
    float speed = 5;
    eng::Ref<eng::Object> PlayerTarget;
    bool canCollide = true;
    float DespawnTime = 8;
    bool despawned = false;
    float MaxDespawnTime = 8;
    bool magnetic = false;
    int ID = 0;  // 2: a heart token
    bool IsbeingMagnetized = false;
    float DistanceLastCall = 0;  // game time of the last distance check

    static constexpr int kHeartId = 2;
    static constexpr float kMagnetReach = 1.5f;
    static constexpr float kCheckInterval = 0.1f;

    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void checkMagnet();
};

}  // namespace game
