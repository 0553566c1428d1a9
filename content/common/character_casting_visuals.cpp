/*
 * Builds the child objects that stand for a cast and stores pointers to them in the character's
 * own fields, so the character can drive them without searching by name. Both beams, both end
 * sparkles and the kick hang on the body, while the start sparkles hang on a separate muzzle
 * point. The objects are made once and kept; nothing here starts a beam or places its ends.
 */
#include "content/common/character_casting_visuals.hpp"

#include "content/common/level_hud.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/character.hpp"
#include "game/powers/ear_shield_bubble.hpp"

namespace content {

namespace {

using eng::Object;

const eng::Color kLightBeam = eng::Color::hex("#ffe08a");
const eng::Color kDarkBeam = eng::Color::hex("#b48cff");

// At 40 particles a second living at most 0.3 s, about 12 are alive at once, well within the
// capacity of 30. World space leaves sparks behind where they were thrown while the bunny moves
// on.
Object& sparkle(eng::World& world, const char* name, Object& parent, eng::Color colour) {
    Object& o = world.create(name, &parent);
    auto& p = o.add<eng::ParticleSystem>();
    p.capacity = 30;
    p.rateOverTime = 40;
    p.shape = eng::EmitShape::Point;
    p.startLifetime = {0.15f, 0.3f};
    p.startSpeed = {0.5f, 1.5f};
    p.startSize = {0.08f, 0.18f};
    p.startColor = colour;
    p.simulationSpace = eng::SimulationSpace::World;
    return o;
}

// Two positions make one straight segment. Only the count is set here, so both ends must be given
// before the line means anything.
eng::LineRenderer& beam(eng::World& world, const char* name, Object& parent, eng::Color colour) {
    auto& line = world.create(name, &parent).add<eng::LineRenderer>();
    line.width = 0.22f;
    line.color = colour;
    line.setPositionCount(2);
    return line;
}

}  // namespace

void addCastingVisuals(eng::World& world, game::character& cha) {
    Object& body = cha.gameObject();
    Object& origin = world.create("Start Laser Pos", &body);
    origin.setLocalPosition({0.45f, 0.05f, 0});
    cha.StartLaserPos = &origin;
    cha.LaserLight = &beam(world, "Laser Light", body, kLightBeam);
    cha.LaserDark = &beam(world, "Laser Dark", body, kDarkBeam);
    cha.StartVFXLight = &sparkle(world, "Start VFX Light", origin, kLightBeam);
    cha.EndVFXLight = &sparkle(world, "End VFX Light", body, kLightBeam);
    cha.StartVFXDark = &sparkle(world, "Start VFX Dark", origin, kDarkBeam);
    cha.EndVFXDark = &sparkle(world, "End VFX Dark", body, kDarkBeam);

    auto& sfx = world.create("Laser SFX", &body).add<eng::AudioSource>();
    // Without an audio system the source keeps no clip but is still created and linked, so
    // LaserSFX points to a real object either way.
    if (auto* audio = world.system<eng::AudioSystem>()) sfx.clip = audio->clips().load("sounds/LaserLoopSFX.wav");
    sfx.loop = true;
    cha.LaserSFX = &sfx;

    Object& kick = world.create("Kick Visual", &body);
    auto& look = kick.add<eng::SpriteRenderer>();
    look.sprite = "sprites/projectiles/kick_burst.svg";
    look.size = {1.33f, 1.33f};
    look.sortingOrder = kCharacterOrder + 1;
    kick.setActive(false);
    cha.kickObject = &kick;

    // The ear shield, seen for as long as it protects: over the bunny, which shows through it.
    Object& bubble = world.create("Ear Shield Bubble", &body);
    auto& bubbleLook = bubble.add<eng::SpriteRenderer>();
    bubbleLook.sprite = "sprites/projectiles/shield_bubble.svg";
    bubbleLook.size = {1.7f, 1.7f};
    bubbleLook.sortingOrder = kCharacterOrder + 1;
    // Only the renderer is switched off, unlike the kick, whose whole object is inactive: the
    // EarShieldBubble on this same object stays active and holds the renderer through `look`.
    bubbleLook.setEnabled(false);
    auto& shows = bubble.add<game::EarShieldBubble>();
    shows.cha = &cha;
    shows.look = &bubbleLook;
}

}  // namespace content
