#pragma once
// The damage record on enemy bodies and enemy shots: what touching it costs the character.
// The character reads it on contact; an "Enemy" or "Enemy proyectile" collider without one costs a heart.

#include "engine/core/component.hpp"

namespace game {

class Proyectile : public eng::Cloneable<Proyectile> {
public:
    bool DestroyP = false;  // the object goes 5 s of game time after its first activation
    bool Poison = false;
    float PoisonTime = 0;   // seconds of poison the contact gives
    int Damage = 1;         // hearts

    static constexpr float kLifetime = 5.0f;

    void onStart() override;
};

}  // namespace game
