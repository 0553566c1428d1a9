/*
 * Runs a pooled token through one life: OnObjectSpawn rearms it, update moves it and counts it
 * down, and either the countdown or the character's touch deactivates it. The magnet check comes
 * before the movement in each frame, so a token caught in this frame flies at once instead of
 * drifting.
 */
#include "game/spawning/token.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/core/audio_manager.hpp"
#include "game/spawning/pickup_motion.hpp"
#include "game/state/rune_equipped.hpp"

namespace game {

void Token::onStart() {
    PlayerTarget = world().findWithTag(tags::kPlayer);  // the character
}

// A reused token still carries the spent timer or the blocked collision of its last life. Without
// this reset it would switch itself off at its first update or ignore the character.
void Token::OnObjectSpawn() {
    IsbeingMagnetized = false;
    despawned = false;
    canCollide = true;
    DespawnTime = MaxDespawnTime;
}

void Token::checkMagnet() {
    const eng::Object* target = PlayerTarget.get();
    const float now = static_cast<float>(time().time());
    if (!target || !magnetic || !runeEquipped(Rune::MagnetRune) || now - DistanceLastCall < kCheckInterval) return;
    if (pickups::planeDistance(gameObject().position(), target->position()) < kMagnetReach) IsbeingMagnetized = true;
    // Stamped only when a distance was really measured, which limits the measuring to once per 0.1
    // s.
    DistanceLastCall = now;
}

void Token::update() {
    const float dt = time().deltaTime();
    checkMagnet();
    const eng::Object* target = PlayerTarget.get();
    // A caught token whose target is gone neither flies nor drifts; it stays put until its time
    // runs out.
    if (IsbeingMagnetized && target)
        pickups::flyTo(gameObject(), target->position());
    else if (!IsbeingMagnetized)
        pickups::drift(gameObject(), speed, dt);
    // The time also runs during flight. The frame that brings it to 0 or below leaves the token
    // active, and the next update switches it off.
    if (DespawnTime > 0 && !despawned) {
        DespawnTime -= dt;
    } else {
        IsbeingMagnetized = false;
        despawned = true;
        gameObject().setActive(false);
    }
}

void Token::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().tag != tags::kPlayer || !canCollide) return;
    // Shuts out further contacts until the next spawn, so one pickup plays one sound.
    canCollide = false;
    gameObject().setActive(false);
    IsbeingMagnetized = false;
    AudioManager::PlayIn(world(), ID == kHeartId ? "HeartHeal" : "Coin");
}

}  // namespace game
