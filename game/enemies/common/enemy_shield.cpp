/*
 * Deactivates a player's projectile on contact, the touching object itself rather than a parent,
 * and ignores other tags.
 */
#include "game/enemies/common/enemy_shield.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"

namespace game {

void EnemyShield::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().tag == tags::kCharacterProyectile) other.gameObject().setActive(false);
}

}  // namespace game
