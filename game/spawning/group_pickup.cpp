/*
 * Moves a pickup each frame and ends it by touch or by age. onStart looks up the character once;
 * update then lets the subclass decide through withinMagnetReach and driftsAlone.
 */
#include "game/spawning/group_pickup.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/core/audio_manager.hpp"
#include "game/spawning/pickup_motion.hpp"
#include "game/spawning/token_spawner.hpp"
#include "game/state/rune_equipped.hpp"

namespace game {

void GroupPickup::onStart() {
    if (TokenSpawner* spawner = world().findComponent<TokenSpawner>()) spawner->SetTokenCount(myTokenCount);
    world().destroy(gameObject(), kLifetime);
    PlayerTarget = world().findWithTag(tags::kPlayer);  // the character
}

void GroupPickup::update() {
    const eng::Object* target = PlayerTarget.get();
    // Without a character a coin stays where it is, while a crystal drifts on.
    if (!target && !driftsAlone()) return;
    eng::Object& self = gameObject();
    // Tested anew each frame, so a pickup that is out of reach again goes back to drifting.
    if (target && runeEquipped(Rune::MagnetRune) && withinMagnetReach(self.position(), target->position()))
        pickups::flyTo(self, target->position());
    else
        pickups::drift(self, speed, time().deltaTime());
}

void GroupPickup::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().tag != tags::kPlayer) return;
    world().destroy(gameObject());
    AudioManager::PlayIn(world(), "Coin");
}

}  // namespace game
