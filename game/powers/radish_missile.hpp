#pragma once
// The radish missile: at each launch it picks the nearest enemy ahead of it in its own half of the
// screen and steers toward it every physics step; it flies straight when there is none.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/tags.hpp"
#include "game/core/pooled_object.hpp"

#include <string>
#include <vector>

namespace eng {
class Rigidbody2D;
}

namespace game {

class ObjectPooler;

class RadishMissile : public eng::Cloneable<RadishMissile>, public IPooledObject {
public:
    float speed = 9;
    float RotateSpeed = 50;  // degrees per second of turn at most
    float damage = 0;        // set by each cast
    eng::Ref<eng::Object> target;
    eng::Ref<eng::Rigidbody2D> rb;
    std::vector<eng::Object*> posibleEnemies;  // the candidates of the last search
    float targetYPos = 0, startYPos = 0, startXpos = 0;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string ColParticlesTag{tags::kCollisionParticles};

    void OnObjectSpawn() override;
    void onCreate() override;
    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void link();
    eng::Object* closestEnemy();
};

}  // namespace game
