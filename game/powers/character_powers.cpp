// What each power id fires when the character casts it: projectiles from the scene's pool, the defence
// shield, the kick, or one frame of the laser beam.

#include "game/player/character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "game/core/layers.hpp"
#include "game/core/power_ids.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/core/audio_manager.hpp"
#include "game/powers/carrot_missile.hpp"
#include "game/powers/kick.hpp"
#include "game/powers/names.hpp"
#include "game/powers/radish_missile.hpp"
#include "game/core/object_pooler.hpp"

#include <array>
#include <cmath>

namespace game {

namespace {

// Offsets are added to the character's world position without rotation, so x 1 means one unit to
// the right.
constexpr std::array<eng::Vec2, 1> kOneAhead{{{1, 0}}};
constexpr std::array<eng::Vec2, 2> kCarrotPair{{{1, 0.5f}, {1, -0.5f}}};
constexpr std::array<eng::Vec2, 2> kRadishPair{{{1, 0.3f}, {1, -0.3f}}};
// The pair plus a third shot one unit further ahead, on the centre line.
constexpr std::array<eng::Vec2, 3> kRadishTrio{{{1, 0.3f}, {1, -0.3f}, {2, 0}}};

constexpr float kBeamLength = 15;
constexpr float kBeamTick = 0.1f;  // seconds between damage ticks of the tier-3 light beam

using power_ids::kCarrot;
using power_ids::kEarShield;
using power_ids::kKick;
using power_ids::kLaser;
using power_ids::kRadish;

// The span views a constant with static storage, so it stays valid after the return. Tier 4 fires
// two carrots, 0.5 above and below the centre; the other tiers fire one.
std::span<const eng::Vec2> carrotOffsets(int id) {
    if (kCarrot.tier(id) == 4) return kCarrotPair;
    return kOneAhead;
}

std::span<const eng::Vec2> radishOffsets(int id) {
    if (kRadish.tier(id) == 2) return kRadishPair;
    if (kRadish.tier(id) >= 3) return kRadishTrio;
    return kOneAhead;
}

void playEffect(const eng::Ref<eng::Object>& effect) {
    if (!effect) return;
    if (auto* particles = effect->get<eng::ParticleSystem>()) particles->play();
}

// Line and end effect are each optional. Called again in the same frame, it simply overwrites the
// earlier end point.
void placeBeam(eng::LineRenderer* line, const eng::Ref<eng::Object>& endEffect, eng::Vec3 from, eng::Vec3 to) {
    if (line) {
        line->setPositionCount(2);
        line->setPosition(0, from);
        line->setPosition(1, to);
    }
    if (endEffect) endEffect->setPosition(to);
}

}  // namespace

// Drops the result, so a caller that must know whether a shot came out has to use firePower.
void character::UsedPower(int id, float damage) { firePower(id, damage); }

// False means that a projectile was needed and none was handed out. Everything else returns true,
// including a tapped laser, the empty spell and an unknown id, which is only logged.
bool character::firePower(int id, float damage) {
    if (kCarrot.holds(id)) return fireVolley(carrotMissleTag, carrotOffsets(id), id, damage);
    if (kEarShield.holds(id)) {
        raiseDefence(id);
        return true;
    }
    if (kRadish.holds(id)) return fireVolley(radishMissleTag, radishOffsets(id), id, damage);
    if (kKick.holds(id)) return fireKick(id);
    if (id == power_ids::kEmptySpell) return true;
    if (kLaser.holds(id)) {
        // A laser only fires as a hold; tapped, it does nothing.
        if (HoldPower) beamStep(id, damage);
        return true;
    }
    eng::log::info(power_names::kSpellError);
    return true;
}

eng::Object* character::spawnProjectile(std::string_view tag, eng::Vec2 offset) {
    // Looked up on first use and then kept, so casting does not depend on the pooler having
    // existed when the character was set up.
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    if (!myObjectPooler) {
        eng::log::error("character: no ObjectPooler in the scene, the cast fires nothing");
        return nullptr;
    }
    eng::Vec3 at = gameObject().position();
    at.x += offset.x;
    at.y += offset.y;
    return myObjectPooler->SpawnFromPool(tag, at, {});
}

// Carrot and radish missiles. A missing pool hands out nothing from the first spawn on, so the cast
// stops before it plays anything.
bool character::fireVolley(std::string_view tag, std::span<const eng::Vec2> offsets, int id, float damage) {
    const bool carrot = kCarrot.holds(id);
    for (eng::Vec2 offset : offsets) {
        eng::Object* shot = spawnProjectile(tag, offset);
        if (!shot) return false;
        if (carrot) {
            if (auto* missile = shot->get<CarrotMissile>()) {
                // Pooled missiles keep the values of their last cast, so both fields are written
                // every time: a tier 2 cast that gets a missile last used at tier 3 must set
                // Piercing back to false.
                missile->Piercing = kCarrot.tier(id) >= 3;
                missile->damage = damage;
            }
        } else if (auto* missile = shot->get<RadishMissile>()) {
            missile->damage = damage;
        }
    }
    // Outside the loop, so a volley of three still gives one animation trigger and one sound.
    if (animator) animator->setTrigger("Missile");
    AudioManager::PlayIn(world(), carrot ? power_names::kMissileSound : power_names::kRadishSound);
    return true;
}

void character::raiseDefence(int id) {
    if (animator) animator->setTrigger("Defence");
    // Lower tiers leave the flag as it is.
    if (kEarShield.tier(id) >= 3) ShieldHealthAbsorb = true;
    StartInvulnerablePower();
    AudioManager::PlayIn(world(), power_names::kDefenceSound);
}

// Spawns first and returns if that fails, so no kick visual or animation shows without a
// projectile.
bool character::fireKick(int id) {
    eng::Object* shot = spawnProjectile(kickReflectTag, {});
    if (!shot) return false;
    // The kick visual on the character shows for maxKickObjectTime; the frame step hides it again.
    KickObjectTime = maxKickObjectTime;
    if (kickObject) kickObject->setActive(true);
    if (animator) animator->setTrigger("Kick");
    if (auto* kick = shot->get<Kick>()) {
        // Written both ways because the pooled kick may still carry the reflect value of an
        // earlier cast.
        kick->reflect = kKick.tier(id) >= 3;
        // Refills the timer, which a reused kick may have run down.
        kick->deactivateTime = kick->deactivateMaxTime;
    }
    return true;
}

// One frame of a held laser: the light beam while isUsinglaserLight is set, else the dark one.
void character::beamStep(int id, float damage) {
    const bool light = isUsinglaserLight;
    eng::LineRenderer* line = light ? LaserLight.get() : LaserDark.get();
    const eng::Ref<eng::Object>& startEffect = light ? StartVFXLight : StartVFXDark;
    const eng::Ref<eng::Object>& endEffect = light ? EndVFXLight : EndVFXDark;
    // The light beam's tier 3 differs in three ways below: it passes objects tagged kBeamPasses,
    // it ticks instead of hitting each frame, and it deals fractional damage.
    const bool lightTier3 = light && kLaser.tier(id) == 3;

    // This runs every held frame; the flag keeps the sound from starting again while it stays set.
    if (!LaserSFXPlaying) {
        if (LaserSFX) LaserSFX->play();
        LaserSFXPlaying = true;
    }
    LaserlayerMask = layers::kLaserMask;
    if (kLaser.tier(id) >= 2 && animator) animator->setBool("Laser", true);

    const eng::Vec3 from = StartLaserPos ? StartLaserPos->position() : gameObject().position();
    // Drawn at full length first, so a miss needs no further work. From x 2 the beam ends at x 17;
    // a hit at x 9 then pulls the end back to 9.
    placeBeam(line, endEffect, from, from + eng::Vec3{kBeamLength, 0, 0});
    if (kLaser.tier(id) >= 3) eng::log::info(light ? power_names::kHoldPowerLight : power_names::kHoldPowerDark);

    eng::RaycastHit hit;
    // Without a physics system hit stays empty, and the beam is drawn but strikes nothing.
    if (eng::PhysicsSystem* physics = eng::physicsSystemOf(*this))
        hit = physics->raycast(from.xy(), {1, 0}, kBeamLength, uint32_t(LaserlayerMask));
    playEffect(startEffect);
    playEffect(endEffect);
    if (!hit) return;

    eng::Object& struck = *hit.gameObject;
    // For the light tier 3, an object tagged kBeamPasses does not shorten the beam, which stays at
    // its full 15 units.
    if (!(lightTier3 && struck.tag == tags::kBeamPasses))
        placeBeam(line, endEffect, from, {hit.point.x, hit.point.y, 0});
    const float now = float(time().time());
    // Only the light tier 3 stamps LaserTimeCall below. With a stamp at 5.00 s, a frame at 5.06
    // stops here and one at 5.11 goes on. The other beams set no stamp, so they can damage on
    // every frame unless a light tier 3 tick came less than kBeamTick ago.
    if (now - LaserTimeCall < kBeamTick) return;
    if (struck.tag == tags::kEnemy) {
        // Tier 4 and the dark tier 3 hit by whole points: a beam of 0.5 does nothing to them.
        const bool whole = kLaser.tier(id) == 4 || (kLaser.tier(id) == 3 && !light);
        // With a damage of 2.7, tier 4 and the dark tier 3 pass 2, while the other beams pass 2.7.
        if (auto* enemy = struck.get<EnemyHealth>()) enemy->TakeDamage(whole ? std::floor(damage) : damage);
    }
    // Stamped for whatever was struck, so a tick spent on something other than an enemy also
    // starts the wait.
    if (lightTier3) LaserTimeCall = now;
}

}  // namespace game
