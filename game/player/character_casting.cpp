// The casting concern of the character: the tap and hold entry points bound to the HUD, the gates that
// refuse a cast (mana, a cast still running, silence, world) and the end of a hold.

#include "game/player/character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/core/tags.hpp"
#include "game/player/ui_manager.hpp"
#include "game/player/darkpower.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/lightpower.hpp"
#include "game/player/mana_handle.hpp"
#include "game/player/names.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

constexpr float kHoldNeeds = 1;  // a hold frame runs on one point of mana, whatever it costs per second

void stopBeamEffect(const eng::Ref<eng::Object>& effect) {
    if (!effect) return;
    if (auto* particles = effect->get<eng::ParticleSystem>()) particles->stop();
}

}  // namespace

// --- HUD links, at start-up ---

void character::linkCastingHud() {
    if (auto* dark = world().findComponent<Darkpower>(true)) dark->gameObject().setActive(true);
    if (auto* light = world().findComponent<Lightpower>(true)) light->gameObject().setActive(true);
    if (auto* ui = world().findComponent<UIManager>()) MyUIManager = ui;
    if (eng::Object* bar = world().findWithTag(tags::kManaBar)) mana = bar->get<ManaHandle>();
    if (!mana) eng::log::warn("character: no ManaHandle on an object tagged \"ManaBar\", casts are refused");
}

void character::showManaInUse() {
    if (MyUIManager) MyUIManager->ChangeManaInUse();
}

// --- tap casts ---

void character::LightPower() {
    const GameStats* stats = GameStats::stats.get();
    if (mana && tapCast(stats ? stats->powerLight : nullptr, mana->DarkManaUsed <= mana->CurrentDarkMana))
        mana->ReduceDarkMana();
    poisonOnLightCast();
}

void character::DarkPower() {
    const GameStats* stats = GameStats::stats.get();
    if (mana && tapCast(stats ? stats->powerDark : nullptr, mana->LightManaUsed <= mana->CurrentLightMana))
        mana->ReduceLightMana();
    poisonCostsAHeart();
}

// True when the cast went off and is to be paid. A cast that fired nothing (its pool is missing) ends
// the lock it took, so the next tap may try again.
bool character::tapCast(const Power* power, bool affordable) {
    if (!power || !affordable || isUsingPower || silenced) return false;
    isUsingPower = true;
    if (animator) animator->setBool("isUsingPower", true);
    if (firePower(power->id, power->Damage)) return true;
    ResetUsingPower();
    return false;
}

void character::ResetUsingPower() {
    isUsingPower = false;
    if (animator) animator->setBool("isUsingPower", false);
}

// --- hold casts ---

void character::LightPowerHold() {
    const GameStats* stats = GameStats::stats.get();
    if (mana && holdFrame(stats ? stats->powerLight : nullptr, mana->CurrentDarkMana, LightSilenced, true)) {
        mana->ReduceDarkManaHold();
        showBeam(LaserLight, StartVFXLight, EndVFXLight);
    } else {
        LightPowerHoldStop();
    }
    poisonCostsAHeart();
}

void character::DarkPowerHold() {
    const GameStats* stats = GameStats::stats.get();
    if (mana && holdFrame(stats ? stats->powerDark : nullptr, mana->CurrentLightMana, DarkSilecend, false)) {
        mana->ReduceLightManaHold();
        showBeam(LaserDark, StartVFXDark, EndVFXDark);
    } else {
        DarkPowerHoldStop();
    }
    poisonCostsAHeart();
}

// One held frame, when the paying bar has a point left and nothing silences this side.
bool character::holdFrame(const Power* power, float available, bool sideSilenced, bool light) {
    if (!power || available < kHoldNeeds || silenced || sideSilenced) return false;
    if (animator) animator->setBool("Laser", true);
    HoldPower = true;
    isUsinglaserLight = light;
    firePower(power->id, power->Damage);
    return true;
}

void character::showBeam(const eng::Ref<eng::LineRenderer>& beam, const eng::Ref<eng::Object>& startEffect,
                         const eng::Ref<eng::Object>& endEffect) {
    if (beam) beam->setEnabled(true);
    if (startEffect) startEffect->setActive(true);
    if (endEffect) endEffect->setActive(true);
}

void character::LightPowerHoldStop() {
    endHold(LaserLight, StartVFXLight, EndVFXLight, lightHold_, names::kLightHoldPath);
}

void character::DarkPowerHoldStop() {
    endHold(LaserDark, StartVFXDark, EndVFXDark, darkHold_, names::kDarkHoldPath);
}

void character::endHold(const eng::Ref<eng::LineRenderer>& beam, const eng::Ref<eng::Object>& startEffect,
                        const eng::Ref<eng::Object>& endEffect, eng::Ref<HoldButton>& control,
                        std::string_view controlPath) {
    if (animator) animator->setBool("isUsingPower", false);
    if (beam) beam->setEnabled(false);
    isUsinglaserLight = false;
    HoldPower = false;
    if (animator) animator->setBool("Laser", false);
    stopBeamEffect(startEffect);
    stopBeamEffect(endEffect);
    // A finger still on the control holds no more: the player lifts it and presses again.
    if (!control)
        if (eng::Object* o = world().findByPath(controlPath)) control = o->get<HoldButton>();
    if (control) control->Reset();
    if (LaserSFX) LaserSFX->stop();
    LaserSFXPlaying = false;
}

}  // namespace game
