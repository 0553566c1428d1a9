#pragma once
// A shield that swallows the player's projectiles: whatever tagged "character proyectile" touches it
// goes back to its pool.

#include "engine/core/component.hpp"

namespace game {

class EnemyShield : public eng::Cloneable<EnemyShield> {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
