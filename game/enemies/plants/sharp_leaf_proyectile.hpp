#pragma once
// The plant boss's sharp leaf: flies left for 4 s at most; kicked back it flies at its thrower (or
// off at a random angle) and cuts the first enemy it meets.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace game {

class SharpLeafProyectile : public eng::Cloneable<SharpLeafProyectile>, public IPooledObject {
public:
    float speed = 10;
    bool reflected = false;
    eng::Ref<eng::Object> sourceTransform;  // the thrower, when known
    float deactivateTime = 4;
    float MaxDeactivateTime = 4;

    static constexpr float kLifetime = 4;
    static constexpr float kReflectedSpeed = 20;
    static constexpr float kReflectedDamage = 10;

    void onCreate() override;
    void onStart() override { MaxDeactivateTime = kLifetime; }
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    // A kicked leaf speeds up; the next hand-out flies at the authored speed again.
    float authoredSpeed_ = 10;
};

}  // namespace game
