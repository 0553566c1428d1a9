#include "game/enemies/common/enemy_shield.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/names.hpp"

namespace game {

void EnemyShield::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().tag == enemy_names::kCharacterProyectileTag) other.gameObject().setActive(false);
}

}  // namespace game
