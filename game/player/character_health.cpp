/*
 * Turns enemy contacts and poison into lost hearts, and an empty heart count into a revival or the
 * death sequence. The character's update runs updateHearts, checkDeath and updatePoison in that
 * order, while contacts and casts arrive between those steps. Damage goes through LoseHealth,
 * which lowers Health and starts the timed windows; checkDeath acts on the result at a later frame
 * step. The hit, rift and end-of-stage windows are sequences that share one collision switch.
 */
#include "game/player/character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/state/player_settings.hpp"
#include "game/core/audio_manager.hpp"
#include "game/player/damage_time.hpp"
#include "game/player/names.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

constexpr float kHitWindow = 1.0f;      // game seconds without enemy contacts after a hit
constexpr float kRiftWindow = 1.0f;     // ... after a rift, then a lock-out before the next window
constexpr float kRiftLockOut = 2.0f;
constexpr float kEndLevelWindow = 20.0f;
constexpr float kShieldTime = 1.0f;
constexpr float kBlinkTime = 0.1f;
constexpr eng::Color kBlinkOff{0.8f, 0.5f, 0.5f, 0};
constexpr eng::Color kBlinkOn{0.8f, 0.5f, 0.5f, 1};
constexpr eng::Color kRuneShieldBreakColor{0.3f, 0.7f, 1, 1};
constexpr float kMaxDeaths = 50;
// The sizes LoseHealth takes have no effect; these are what the contacts pass.
constexpr float kMinEffectSize = 1, kMaxEffectSize = 3;

}  // namespace

// --- hearts ---

void character::updateHearts() {
    // The clamp comes before the icons are set, so a heal at 3 of 3 hearts shows three.
    if (Health > NumOfHearts) Health = NumOfHearts;
    for (size_t i = 0; i < hearts.size(); ++i) {
        eng::Object* icon = hearts[i].get();
        if (!icon) continue;
        const int index = static_cast<int>(i);
        // With Health 2, NumOfHearts 3 and five icons, icons 0 and 1 are full, 2 is empty, and 3
        // and 4 are hidden.
        if (auto* a = icon->get<eng::Animator>()) a->setBool("Full", index < Health);
        icon->setActive(index < NumOfHearts);
    }
}

// --- contacts with enemies and their shots ---

void character::hitByEnemy(eng::Object& other) {
    if (leavingLevel_) return;
    // The timed shield is tested before the rune's, so a hit it blocks does not use up the rune
    // shield. Both return before the poison is read, so a blocked shot cannot poison.
    if (shielded) {
        if (BlockEffect) world().instantiate(*BlockEffect, other.position(), {});
        if (ShieldHealthAbsorb) {
            spawnHealEffect();
            // Cleared at the first block, so later blocks under the same shield do not heal again.
            ShieldHealthAbsorb = false;
            Health += 1;
        }
        return;
    }
    if (RuneShielded) {
        RuneShielded = false;
        if (RuneShield) {
            if (auto* a = RuneShield->get<eng::Animator>()) a->setTrigger("Break");
        }
        // Passing false for hit gives only the tinted effect: no heart is lost and no
        // invulnerability window opens.
        LoseHealth(0, kRuneShieldBreakColor.r, kRuneShieldBreakColor.g, kRuneShieldBreakColor.b,
                   kRuneShieldBreakColor.a, false, kMinEffectSize, kMaxEffectSize);
        if (shieldBreakAudio) shieldBreakAudio->play();
        return;
    }
    int damage = 1;
    if (const auto* record = other.get<Proyectile>()) {
        damage = record->Damage;
        if (record->Poison) {
            // A new poisonous shot replaces the time left rather than adding to it.
            poisonTime = record->PoisonTime;
            if (isPoisonedEffect) isPoisonedEffect->setActive(true);
            isPoisoned = true;
        }
    } else {
        eng::log::info("No Poroyectile found");
    }
    LoseHealth(damage, 1, 1, 1, 1, true, kMinEffectSize, kMaxEffectSize);
}

void character::LoseHealth(int damage, float colorR, float colorG, float colorB, float colorA, bool hit, float,
                           float) {
    // The shields are not consulted here, so a poison loss costs its heart even while one is up.
    if (hit && !leavingLevel_) {
        Health -= damage;
        if (animator) animator->setTrigger("GotHit");
        // GetInvulnerable goes first because it sets InvulnerableHitActive, and Flashing ends as
        // soon as it finds that flag clear.
        startSequence(GetInvulnerable());
        startSequence(Flashing());
        if (damageTime_) damageTime_->TimeDamageStop(0.05f, 10, 0.4f);
        AudioManager::PlayIn(world(), names::kHitSound);
    }
    if (DamageEffect) {
        eng::Object& effect = world().instantiate(*DamageEffect, gameObject().position(), {});
        if (auto* particles = effect.getInChildren<eng::ParticleSystem>(true))
            particles->startColor = eng::Color{colorR, colorG, colorB, colorA};
    }
}

// --- invulnerability windows: contacts between the character and enemies or their shots go off ---

void character::setEnemyContacts(bool on) {
    auto* physics = world().system<eng::PhysicsSystem>();
    if (!physics) return;
    // The setting belongs to the layer pair and keeps no count of the windows open, so the latest
    // call decides.
    physics->setLayerCollision(layers::kCharacter, layers::kEnemy, on);
    physics->setLayerCollision(layers::kCharacter, layers::kEnemyShot, on);
}

eng::Sequence character::GetInvulnerable() {
    // A loss during an open window neither restarts nor lengthens it.
    if (InvulnerableHitActive) co_return;
    InvulnerableHitActive = true;
    setEnemyContacts(false);
    co_await eng::WaitSeconds{kHitWindow};
    setEnemyContacts(true);
    InvulnerableHitActive = false;
}

eng::Sequence character::Flashing() {
    // One pass takes two waits of 0.1 seconds, so a one-second window holds about five blinks.
    while (InvulnerableHitActive) {
        // Fewer flashes: the blink only dims the bunny instead of hiding it.
        if (mySpriteRenderer) mySpriteRenderer->color = eng::math::lerp(kBlinkOn, kBlinkOff, PlayerSettings::flashStrength());
        co_await eng::WaitSeconds{kBlinkTime};
        if (mySpriteRenderer) mySpriteRenderer->color = kBlinkOn;
        co_await eng::WaitSeconds{kBlinkTime};
    }
    if (mySpriteRenderer) mySpriteRenderer->color = eng::Color::white();
}

eng::Sequence character::GetInvulnerableRift() {
    // Both the entry and the exit of a rift start this sequence. The flag stays set for 1 + 2 = 3
    // seconds, so an exit 0.5 seconds after the entry opens no second window.
    if (invulnerableRiftActive) co_return;
    invulnerableRiftActive = true;
    setEnemyContacts(false);
    co_await eng::WaitSeconds{kRiftWindow};
    setEnemyContacts(true);
    co_await eng::WaitSeconds{kRiftLockOut};
    invulnerableRiftActive = false;
}

eng::Sequence character::GetInvulnerableEndLevel() {
    // Contacts are put off again every frame of the window, so a hit or rift window that ends
    // meanwhile cannot switch them back on for good.
    const double end = time().time() + kEndLevelWindow;
    while (time().time() < end) {
        setEnemyContacts(false);
        co_await eng::NextFrame{};
    }
    setEnemyContacts(true);
}

eng::Sequence character::GetInvulnerablePower() {
    shielded = true;
    co_await eng::WaitSeconds{kShieldTime};
    // An unused heal ends with its shield; left set, it would also spare the heart in a later
    // poisonOnLightCast.
    ShieldHealthAbsorb = false;
    shielded = false;
}

void character::StartInvulnerablePower() { startSequence(GetInvulnerablePower()); }

// --- poison ---

void character::updatePoison() {
    // Running out of time ends the poison at no cost; a heart is at stake only if a cast comes
    // first.
    if (isPoisoned) {
        poisonTime -= time().deltaTime();
        if (poisonTime <= 0) isPoisoned = false;
    }
    // This also hides the effect after a cast has cleared isPoisoned.
    if (!isPoisoned && isPoisonedEffect) isPoisonedEffect->setActive(false);
}

void character::poisonOnLightCast() {
    if (!isPoisoned) return;
    if (!ShieldHealthAbsorb)
        LoseHealth(1, PosionDamageColor.r, PosionDamageColor.g, PosionDamageColor.b, PosionDamageColor.a, true,
                   kMinEffectSize, kMaxEffectSize);
    // Cleared even when the heart was spared, so one cast settles the poisoning either way.
    isPoisoned = false;
}

void character::poisonCostsAHeart() {
    if (!isPoisoned) return;
    LoseHealth(1, PosionDamageColor.r, PosionDamageColor.g, PosionDamageColor.b, PosionDamageColor.a, true,
               kMinEffectSize, kMaxEffectSize);
    if (PoisonDamageeffect) world().instantiate(*PoisonDamageeffect, gameObject().position(), {});
    // The hold casts call this every held frame, so without the reset one poisoning would take a
    // heart per frame.
    isPoisoned = false;
}

// --- death and revival ---

void character::checkDeath() {
    if (Health > 0) {
        // Having hearts again re-arms the handling for the next death.
        deathHandled_ = false;
        return;
    }
    GameStats* stats = GameStats::stats.get();
    const bool feather = stats && stats->fenixFeather;
    // Once per death: the frames that follow while the hearts stay at zero neither count another
    // death nor start another death sequence (which would save again).
    if (!feather && !IsInmortal && !deathHandled_) {
        deathHandled_ = true;
        // Counted before Death starts, so its SaveStats includes this death; the count stops at
        // 50.
        if (stats && stats->diedTimes < kMaxDeaths) stats->diedTimes += 1;
        if (mySpriteRenderer) mySpriteRenderer->color = eng::Color::white();
        startSequence(Death());
    }
    if (Health <= 0 && feather) {
        // The feather refills every heart and is spent at once, so the next time the hearts run
        // out is a death unless another is held.
        Health = NumOfHearts;
        stats->fenixFeather = false;
        if (FenixFeatherAnim) {
            if (auto* a = FenixFeatherAnim->get<eng::Animator>()) a->setTrigger("FenixFeatherUsed");
        }
    }
}

eng::Sequence character::Death() {
    if (eng::Object* pause = world().findByPath(names::kPauseButtonPath)) pause->setActive(false);
    // Switched to unscaled time because the clock stops on the next step, which would freeze the
    // death animation.
    if (animator) animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    world().clock().timeScale = 0;
    if (animator) {
        animator->setTrigger("Dead");
        animator->setBool("Death", true);
    }
    if (GameStats* stats = GameStats::stats.get()) {
        // Cleared before saving, so the save records the run as over.
        stats->RunInProgress = false;
        stats->SaveStats();
    }
    // Waits in real time, since a wait in game time would not end while timeScale is 0.
    co_await eng::WaitRealSeconds{1};
    if (DeathScreen) DeathScreen->setActive(true);
}

}  // namespace game
