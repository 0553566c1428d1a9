#pragma once
// The carrot missile: flies straight along its own x axis and damages the enemies it meets; a piercing
// one flies on. It has no lifetime of its own: the pool takes it over when its turn comes again.

#include "engine/core/component.hpp"
#include "game/core/tags.hpp"
#include "game/core/pooled_object.hpp"

#include <string>

namespace eng {
class Object;
}

namespace game {

class ObjectPooler;

class CarrotMissile : public eng::Cloneable<CarrotMissile>, public IPooledObject {
public:
    float speed = 12;
    bool Piercing = false;  // set by each cast
    float damage = 0;       // set by each cast
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string ColParticlesTag{tags::kCollisionParticles};

    void OnObjectSpawn() override {}
    void onCreate() override;
    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onCollisionEnter(const eng::Collision& collision) override;

private:
    void link();
    void hit(eng::Object& other);
};

}  // namespace game
