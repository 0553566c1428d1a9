/*
 * Completes a character that is already built by hanging a rune shield and a poison haze on its
 * body and by passing the HUD's parts to whoever drives them. Pointers flow from LevelHud into the
 * character and the mana handle, while the two drops receive components that point back to the
 * character. The shield and the haze start inactive and wait for the character to show them. The
 * HUD, the character and the mana handle must therefore exist first.
 */
#include "content/common/character_links.hpp"

#include "content/common/level_hud.hpp"
#include "content/common/template_kit.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/ripple_effect.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_handle.hpp"
#include "game/player/mana_using_to_charging_anim_dark.hpp"
#include "game/player/mana_using_to_charging_anim_light.hpp"
#include "game/player/ripple_post_processor.hpp"

namespace content {

namespace {

using eng::Object;
using eng::Vec3;

constexpr int kAroundCharacterOrder = kCharacterOrder + 1;  // the rune shield over the bunny

// The shield breathes while it holds; "Break" swells it into nothing, and it stays hidden.
std::shared_ptr<const eng::AnimationGraph> runeShieldGraph() {
    // Built on the first call and shared by later shields; being const, it cannot be altered
    // through one of them.
    static const std::shared_ptr<const eng::AnimationGraph> graph = [] {
        // The first and last keys are equal, so the loop closes without a jump: at 0.9 s the
        // shield is 6% larger and its alpha has dropped from 0.8 to 0.6, and by 1.8 s both are
        // back.
        auto hold = eng::ClipBuilder("Rune Shield Hold", 1.8f)
                        .loop()
                        .scale({{0, Vec3{1, 1, 1}}, {0.9f, Vec3{1.06f, 1.06f, 1}}, {1.8f, Vec3{1, 1, 1}}})
                        .alpha({{0, 0.8f}, {0.9f, 0.6f}, {1.8f, 0.8f}})
                        .build();
        // Starts at full alpha, above the 0.6 to 0.8 of the hold, so the shield brightens at the
        // moment it breaks.
        auto shatter = eng::ClipBuilder("Rune Shield Break", 0.45f)
                           .scale({{0, Vec3{1, 1, 1}}, {0.45f, Vec3{1.8f, 1.8f, 1}}})
                           .alpha({{0, 1}, {0.45f, 0}})
                           .build();
        auto gone = eng::ClipBuilder("Rune Shield Gone", 1).loop().alpha({{0, 0}, {1, 0}}).build();
        // Break gives way to Gone once its clip has played through. No transition leaves Gone, and
        // its looping clip holds alpha at 0, so the picture does not return to Hold by itself.
        return eng::GraphBuilder()
            .trigger("Break")
            .state("Hold", hold)
            .state("Break", shatter)
            .state("Gone", gone)
            .transition("Hold", "Break")
            .when("Break")
            .transition("Break", "Gone")
            .exitTime(1)
            .build();
    }();
    return graph;
}

// Shown by the character while the shield rune is equipped; it also carries the break's sound.
void addRuneShield(game::character& cha) {
    Object& shield = spriteChild(cha.gameObject(), "Rune Shield", "sprites/effects/rune_shield.svg", {1.6f, 1.6f}, {},
                                 kAroundCharacterOrder);
    shield.add<eng::Animator>().graph = runeShieldGraph();
    auto& voice = shield.add<eng::AudioSource>();
    voice.clip = soundClip(cha.world(), "MageShieldBreak");
    voice.volume = 0.8f;
    // Switched off last, with the graph and voice already in place. The graph hides a broken
    // shield by alpha alone, leaving this object active and the voice on it too.
    shield.setActive(false);
    cha.RuneShield = &shield;
    cha.shieldBreakAudio = &voice;
}

// A thin green haze that keeps rising off the character while the poison lasts.
void addPoisonCloud(game::character& cha) {
    Object& cloud = cha.world().create("Poisoned", &cha.gameObject());
    auto& p = cloud.add<eng::ParticleSystem>();
    p.sprite = "sprites/effects/poison_puff.svg";
    // Ten puffs a second living at most 0.9 s come to about 9 at once, so 12 leaves a little room.
    p.capacity = 12;
    p.rateOverTime = 10;
    p.looping = true;
    p.duration = 1;
    p.shape = eng::EmitShape::Circle;
    p.radius = 0.35f;
    p.startLifetime = {0.6f, 0.9f};
    p.startSpeed = {0.3f, 0.7f};
    p.startSize = {0.22f, 0.38f};
    p.simulationSpace = eng::SimulationSpace::Local;
    p.sortingOrder = kAroundCharacterOrder;
    p.prepare();  // its first showing comes mid-stage, with the first seed that strikes: nothing to make then
    cloud.setActive(false);
    cha.isPoisonedEffect = &cloud;
}

}  // namespace

// Meant to run once for each character, since every call adds new children and components. The
// hud's lightDrop and darkDrop are dereferenced here and must not be null.
void addCharacterLinks(game::character& cha, Object& cameraObject, const LevelHud& hud, game::ManaHandle& mana) {
    cameraObject.add<eng::RippleEffect>();
    cha.CamRipple = &cameraObject.add<game::RipplePostProcessor>();
    addRuneShield(cha);
    addPoisonCloud(cha);
    cha.FenixFeatherAnim = hud.fenixFeather;
    mana.LightManaQuantityDisplay = hud.lightManaLabel;
    mana.DarkManaQuantityDisplay = hud.darkManaLabel;
    auto& lightDrop = hud.lightDrop->add<game::ManaUsingToChargingAnimLight>();
    lightDrop.Cha = &cha;
    lightDrop.animator = hud.lightDropCharge;
    auto& darkDrop = hud.darkDrop->add<game::ManaUsingToChargingAnimDark>();
    darkDrop.Cha = &cha;
    darkDrop.animator = hud.darkDropCharge;
}

}  // namespace content
