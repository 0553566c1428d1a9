/*
 * Looks the character up by name at start, then copies its position every update; an enemy
 * projectile entering the trigger can add one Health.
 */
#include "game/player/shield.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"
#include "game/player/names.hpp"

namespace game {

void Shield::onStart() {
    cha = world().find(names::kCharacterName);
    if (cha) thecharacter = cha->get<character>();
    if (!thecharacter) eng::log::warn("Shield: no Character in the scene to follow");
    // Scheduled even when no character was found, so a shield with nobody to follow still goes
    // after kLifetime.
    world().destroy(gameObject(), kLifetime);
}

void Shield::update() {
    if (cha) gameObject().setPosition(cha->position());
}

void Shield::onTriggerEnter(eng::Collider& other) {
    if (HealthAbsorb && thecharacter && other.gameObject().tag == tags::kEnemyProyectile)
        thecharacter->Health += 1;
}

}  // namespace game
