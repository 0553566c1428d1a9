#pragma once
// The hit sparks: a pooled particle burst that plays at each hand-out and puts itself away after 3 s.

#include "engine/core/component.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class CollisionParticles : public eng::Cloneable<CollisionParticles>, public IPooledObject {
public:
    eng::Ref<eng::ParticleSystem> myParticleSystem;
    float maxDeactivateTime = 3;
    float Deactivatetime = 3;  // seconds left

    void OnObjectSpawn() override;
    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void link();
};

}  // namespace game
