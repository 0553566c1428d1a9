#include "game/player/character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/number_text.hpp"
#include "game/core/tags.hpp"
#include "game/player/damage_time.hpp"
#include "game/player/names.hpp"
#include "game/player/ripple_post_processor.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

#include <array>
#include <initializer_list>

namespace game {

namespace {

constexpr eng::Vec2 kStartPush{0, 200};
constexpr float kRiftPush = 19;  // times the rise force of one frame
// A rift takes the character anywhere in its height, and the push alone did not always carry it over
// the line before the opening under the rift ended: it came out in its new world on the old side, off
// the camera's view, held under the line or falling to the far ceiling. Out of the rift and not yet
// clear of the line, it keeps at least this speed toward its new side and goes through the line.
constexpr float kCarrySpeed = 8;
// Past the line's own thickness: met again from there, the line pushes the body out on its new side
// (and it is under the height the body rests at on the line, which it must reach for the carry to end).
constexpr float kLineClearance = 0.15f;
constexpr float kGravity = 2;
constexpr float kFallRuneGravity = 4;
constexpr eng::Vec3 kMirroredRotation{180, 0, 0};
constexpr eng::Vec3 kHealEffectScale{0.7f, 0.7f, 0.7f};

void stopParticlesAndHide(const eng::Ref<eng::Object>& o) {
    if (!o) return;
    if (auto* particles = o->get<eng::ParticleSystem>()) particles->stop();
    o->setActive(false);
}

void makeNonInteractable(const eng::Ref<eng::Object>& o) {
    if (!o) return;
    if (auto* button = o->get<eng::Button>()) button->interactable = false;
}

}  // namespace

bool character::runeEquipped(Rune rune) {
    const GameStats* s = GameStats::stats.get();
    return s && (s->Rune1 == rune || s->Rune2 == rune);
}

// --- start-up ---

void character::onCreate() {
    // Copies of the effects are made before play, so not even the first hit of a stage allocates.
    for (const eng::Template* effect : {DamageEffect, BlockEffect, riftEffect, HealEffect, PoisonDamageeffect})
        if (effect) world().prewarm(*effect, static_cast<int>(kEffectCopiesReady));
}

void character::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    radishMissleTag = "RadishMissle";
    linkCastingHud();

    rb = gameObject().get<eng::Rigidbody2D>();
    for (size_t i = 0; i < gameObject().childCount() && !solid_; ++i)
        if (auto* c = gameObject().child(i)->get<eng::Collider>(); c && !c->isTrigger) solid_ = c;
    mySpriteRenderer = gameObject().get<eng::SpriteRenderer>();
    damageTime_ = gameObject().get<DamageTime>();
    if (rb)
        rb->addForce(kStartPush);
    else
        eng::log::error("character: no Rigidbody2D on " + gameObject().name);
    animator = gameObject().get<eng::Animator>();

    GameStats* stats = GameStats::stats.get();
    if (!stats) eng::log::error("character: no GameStats, the run starts from the authored values");
    if (stats) {
        coins = stats->coins;
        crystal = stats->crystals;
    }
    showCounters();
    if (stats) NumOfHearts = stats->numOfHearts;

    if (runeEquipped(Rune::AlternateWorldsRune)) grantAlternateWorldsItems();
    if (runeEquipped(Rune::ShieldRune)) {
        RuneShielded = true;
        if (RuneShield) RuneShield->setActive(true);
    }

    if (stats) Health = NumOfHearts = stats->numOfHearts;
    endlevel = false;
    turnBeamVisualsOff();
}

// Every run item the player does not hold yet. Only missing items are candidates, so a run that
// already holds some (or all) of them is granted the rest and the start-up always goes on.
void character::grantAlternateWorldsItems() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    const std::array<bool*, 5> items{&stats->CoinTicket, &stats->fenixFeather, &stats->ManaJar,
                                     &stats->ExtraHearts, &stats->PortalBoost};
    for (bool* held : items)
        if (!*held) *held = true;
}

void character::turnBeamVisualsOff() {
    stopParticlesAndHide(StartVFXLight);
    stopParticlesAndHide(EndVFXLight);
    if (LaserLight) LaserLight->setEnabled(false);
    stopParticlesAndHide(StartVFXDark);
    stopParticlesAndHide(EndVFXDark);
    if (LaserDark) LaserDark->setEnabled(false);
}

void character::showCounters() {
    if (CoinCounter) CoinCounter->text = numberText(coins);
    if (CrystalCounter) CrystalCounter->text = numberText(crystal);
}

void character::SetSavedStats() {
    if (GameStats* stats = GameStats::stats.get()) Health = stats->SaveCurrentHearts;
}

// --- frame step ---

void character::update() {
    const float dt = time().deltaTime();
    LightSilenced = top;
    DarkSilecend = !top;
    if (animator) animator->setBool("start", false);
    updateHearts();
    if (animator) animator->setBool("IsFalling", ForceFloat);
    checkDeath();
    updatePoison();
    moveForward(dt);
    carryOverTheLine();
    // A run being left is the state object's alone: a dead run's reset must not get its coins back.
    if (GameStats* stats = GameStats::stats.get(); stats && !leavingLevel_) {
        stats->coins = coins;
        stats->crystals = crystal;
    }
    // Started once per stage end rather than every frame: the same window without contacts, without
    // a new sequence a frame piling up (twenty seconds of them, each switching contacts back on as
    // it ends).
    if (endlevel && !endLevelInvulnerable_) {
        endLevelInvulnerable_ = true;
        startSequence(GetInvulnerableEndLevel());
    }
    updateKickVisual(dt);
}

void character::moveForward(float dt) {
    if (speed < maxspeed) speed += acceleration * dt;
    if (speed > maxspeed) speed = maxspeed;
    eng::Vec3 p = gameObject().position();
    p.x += speed * dt;
    gameObject().setPosition(p);
}

void character::updateKickVisual(float dt) {
    if (kickObject && kickObject->activeSelf() && KickObjectTime < 0)
        kickObject->setActive(false);
    else
        KickObjectTime -= dt;
}

// --- rise and sink ---

void character::Float() {
    if (!rb) return;
    if (hasPassedThroughRift) {
        rb->setVelocity({});
        hasPassedThroughRift = false;
    }
    rb->addForce({0, upspeed * time().deltaTime()});
    if (runeEquipped(Rune::FloatRune))
        rb->gravityScale = 0;
    else
        rb->gravityScale = top ? -kGravity : kGravity;
    ForceFloat = true;
}

void character::Fall() {
    if (!rb) return;
    const GameStats* stats = GameStats::stats.get();
    if (stats && stats->spawnHouse) {
        rb->gravityScale = 0;
        rb->setVelocity({});
        return;
    }
    const float gravity = runeEquipped(Rune::FallRune) ? kFallRuneGravity : kGravity;
    if (top) {
        // ForceFloat stays as it was: in the mirrored world the falling animation keeps playing.
        rb->gravityScale = -gravity;
    } else {
        ForceFloat = false;
        rb->gravityScale = gravity;
    }
}

// --- rifts ---

void character::enterRift() {
    top = !top;
    gameObject().setLocalEulerAngles(top ? kMirroredRotation : eng::Vec3{});
    upspeed = -upspeed;
    if (rb) {
        rb->setVelocity({});
        rb->addForce({0, upspeed * kRiftPush * time().deltaTime()});
    }
    RiftColition = true;
    crossingLine_ = true;
    AudioManager::PlayIn(world(), names::kRiftPassSound);
    if (CamRipple) CamRipple->RippleEffect();
    startSequence(GetInvulnerableRift());
    makeNonInteractable(ButtonDark);
    makeNonInteractable(ButtonLight);
}

void character::exitRift() {
    if (rb) rb->gravityScale = -rb->gravityScale;
    if (riftEffect) world().instantiate(*riftEffect, gameObject().position(), {});
    hasPassedThroughRift = true;
    RiftColition = false;
    startSequence(GetInvulnerableRift());
    showManaInUse();
}

void character::carryOverTheLine() {
    // Inside the rift the push has its way (its force is not in the velocity until the next step).
    if (!crossingLine_ || !rb || RiftColition) return;
    const float side = top ? -1.0f : 1.0f;  // the new world's side of the line
    if (gameObject().position().y * side > kLineClearance) {
        crossingLine_ = false;
        if (solid_) solid_->setEnabled(true);
        return;
    }
    if (solid_) solid_->setEnabled(false);
    const eng::Vec2 v = rb->velocity();
    if (v.y * side < kCarrySpeed) rb->setVelocity({v.x, side * kCarrySpeed});
}

// --- contacts ---

void character::onTriggerEnter(eng::Collider& collider) {
    eng::Object& other = collider.gameObject();
    if (other.tag == tags::kRift) enterRift();
    if (other.tag == tags::kCoin) {
        const GameStats* stats = GameStats::stats.get();
        coins += stats && stats->CoinTicket ? 2 : 1;
        showCounters();
    }
    if (other.tag == tags::kCrystal) {
        crystal += 1;
        showCounters();
    }
    if (other.tag == tags::kHeart) {
        spawnHealEffect();
        Health += 1;  // above capacity until the next frame step clamps it
    }
    if (other.tag == tags::kEnemyProyectile || other.tag == tags::kEnemy) hitByEnemy(other);
    if (other.name == names::kJumpHeightName) hasPassedThroughRift = false;
    if (other.name == names::kSilenceName) silenced = true;
}

void character::onTriggerExit(eng::Collider& collider) {
    eng::Object& other = collider.gameObject();
    if (other.tag == tags::kRift) exitRift();
    if (other.name == names::kSilenceName) silenced = false;
}

void character::spawnHealEffect() {
    if (!HealEffect) return;
    eng::Object& effect = world().instantiate(*HealEffect, gameObject().position(), {}, &gameObject());
    effect.setLocalScale(kHealEffectScale);
}

}  // namespace game
