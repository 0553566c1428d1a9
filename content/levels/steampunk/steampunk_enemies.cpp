#include "content/levels/steampunk/steampunk_enemies.hpp"

#include "content/common/enemy_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/steampunk/steampunk_animations.hpp"
#include "content/levels/steampunk/steampunk_art.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/clip_sound.hpp"
#include "game/enemies/clockwork/clockwork_bomb.hpp"
#include "game/enemies/clockwork/clockwork_rabbit.hpp"
#include "game/enemies/clockwork/clockwork_rabbit_proyectile.hpp"
#include "game/enemies/clockwork/names.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/enemies/mage_eyes/mage_eye.hpp"
#include "game/enemies/mage_eyes/mage_eye_laser.hpp"
#include "game/enemies/mage_eyes/mage_hand.hpp"
#include "game/enemies/mage_eyes/names.hpp"
#include "game/enemies/slimes/names.hpp"
#include "game/enemies/slimes/slime.hpp"
#include "game/enemies/slimes/slime_ball.hpp"
#include "game/spawning/enemy_group.hpp"

namespace content::steampunk {

namespace {

using eng::Object;
namespace cn = game::clockwork_names;
namespace mn = game::mage_eye_names;
namespace sn = game::slime_names;

std::string named(const char* base, bool mirrored) { return std::string(base) + (mirrored ? kMirrored : ""); }

// A picture that does not animate, on the object itself.
eng::SpriteRenderer& picture(Object& o, const art::Picture& p, int order, eng::Vec2 pivot = {0.5f, 0.5f}) {
    return addSprite(o, p.path, p.size, order, pivot);
}

// --- the families of the common life cycle: the family component first, then its health ---

void slime(Object& root, bool mirrored) {
    enemyBody(root);
    root.add<game::Slime>();
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    triggerBox(root, {1.0f, 0.8f}, {0, mirrored ? 0.1f : -0.1f});
    animatedPicture(root, art::kSlime.path, art::kSlime.size, art::kEnemyOrder, mirrored, slimeGraph(), true);
    addEnemyHealthBar(root, mirrored ? -0.75f : 0.75f);
}

void rabbit(Object& root, bool mirrored) {
    enemyBody(root);
    root.add<game::ClockworkRabbit>();
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    triggerBox(root, {0.9f, 1.1f});
    addVoice(root, "ClockworkRabbitWind", 0.7f);
    animatedPicture(root, art::kRabbit.path, art::kRabbit.size, art::kEnemyOrder, mirrored, rabbitGraph(), true);
    // Its cannon is its left paw, pointed straight at the character's side of the screen.
    Object& muzzle = root.world().create(std::string(cn::kMuzzleName), &root);
    muzzle.setLocalPosition({-0.6f, mirrored ? -0.05f : 0.05f, 0});
    addEnemyHealthBar(root, mirrored ? -0.85f : 0.85f);
}

// --- shots, each in its container ---

void slimeBall(Object& container) {
    Object& ball = spriteChild(container, "Slime Ball", art::kSlimeBall.path, art::kSlimeBall.size, {}, art::kShotOrder);
    enemyShot(ball);
    triggerCircle(ball, 0.2f);
    addVoice(ball, "SlimeBallSpit", 0.6f);
    ball.add<eng::Animator>().graph = throbGraph();
    ball.add<game::SlimeBall>();
}

void energyBall(Object& container) {
    Object& ball = spriteChild(container, "Energy Ball", art::kEnergyBall.path, art::kEnergyBall.size, {}, art::kShotOrder);
    enemyShot(ball);
    triggerCircle(ball, 0.22f);
    addVoice(ball, "ClockworkEnergyBall", 0.55f);
    ball.add<eng::Animator>().graph = throbGraph();
    ball.add<game::ClockworkRabbitProyectile>().hasParent = true;
}

// --- pooled hazards ---

// The family component first, then its health: it sets full health to 1 before the health fills.
void bomb(Object& root) {
    enemyBody(root);
    root.add<game::ClockworkBomb>().timeToExplode = kBombFuseSeconds;
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    triggerCircle(root, 0.42f);
    animatedPicture(root, art::kBomb.path, art::kBomb.size, art::kEnemyOrder, false, bombGraph(), false);
    auto& blast = root.add<game::ClipSound>();
    blast.eventName = std::string(cn::kBlastSoundEvent);
    blast.soundName = std::string(cn::kBombExplodeSound);
}

// Sparks race out of the pupil along the beam while it burns, so the lane it holds reads as live.
// They ride with the eye.
eng::ParticleSystem& beamSparks(Object& beam) {
    Object& o = beam.world().create("Beam Sparks", &beam);
    o.setLocalRotation(eng::Quat::euler(0, 0, 90));  // the cone's axis along the beam, to the left
    auto& p = o.add<eng::ParticleSystem>();
    p.capacity = 48;
    p.duration = 0.3f;
    p.looping = true;  // from the firing clip's first call until the beam's end stops it
    p.playOnEnable = false;
    p.rateOverTime = 70;
    p.bursts = {{0, 4}};
    p.shape = eng::EmitShape::Cone;
    p.coneAngle = 12;  // some stray off the beam's edges, where they show against the room
    p.startLifetime = {0.3f, 0.7f};
    p.startSpeed = {5, 14};
    p.startSize = {0.16f, 0.32f};
    p.startColor = eng::Color::hex("#b061ff");  // deeper than the beam's white core, so they show on it
    p.endColor = eng::Color{1, 0.45f, 0.85f, 0};
    p.simulationSpace = eng::SimulationSpace::Local;
    p.sprite = "sprites/effects/spark.svg";
    return p;
}

// The eye stays clear of the character's shots and body: only its beam hurts.
void mageEye(Object& root) {
    auto& eye = root.add<game::MageEye>();
    eye.speed = 2.2f;
    eye.acceleration = 1;
    addVoice(root, "MageEyeCharge", 0.7f);
    eng::Object& look = spriteChild(root, "Body", art::kMageEye.path, art::kMageEye.size, {}, art::kEnemyOrder);
    look.add<eng::Animator>().graph = mageEyeGraph();

    // The beam leaves the eye's pupil and reaches across the whole screen to its left.
    Object& beam = root.world().create("Eye Laser", &root);
    beam.setLocalPosition({-0.45f, 0, 0});
    picture(beam, art::kEyeBeam, art::kShotOrder, {1, 0.5f});
    enemyShot(beam);
    const float length = art::kEyeBeam.size.x;
    auto& box = triggerBox(beam, {length, 0.26f}, {-length / 2, 0});
    beam.add<eng::Animator>().graph = eyeBeamGraph();
    addVoice(beam, "MageEyeBeam", 0.6f);
    beam.get<eng::AudioSource>()->loop = true;  // it burns on until the beam's end stops it
    auto& laser = beam.add<game::MageEyeLaser>();
    laser.myMageEye = &eye;
    laser.LaserCollider = &box;
    laser.myAudioSource = beam.get<eng::AudioSource>();
    laser.LaserParticles = &beamSparks(beam);
    eye.EyeLaser = &beam;
    beam.setActive(false);
}

void mageHand(Object& root) {
    auto& hand = root.add<game::MageHand>();
    hand.speed = 2.6f;
    hand.acceleration = 1;
    eng::Object& look = spriteChild(root, "Body", art::kMageHand.path, art::kMageHand.size, {}, art::kEnemyOrder);
    look.get<eng::SpriteRenderer>()->flipX = true;  // its palm toward the character
    look.add<eng::Animator>().graph = mageHandGraph();
}

// --- groups ---

struct Member {
    const char* kind;  // kSlime or kRabbit
    eng::Vec2 at;      // from the group's root, normal world; mirrored below the line
};

struct Group {
    const char* name;
    int stage;
    std::vector<Member> members;
};

// Spread over high, middle and low lanes, a step apart in x so that none stands in another's line of
// fire; every group leaves at least one lane its shots do not cross when it appears. A slime spits half
// a unit under itself: the low ones (1.4 over the line) spit along the floor, where a bunny that
// skims it flies and can shoot back, and those at 1.85 along the lane a unit over the line, out of that
// bunny's reach; a rabbit a little over 2 waves its balls down to the floor. Neither resting nor
// keeping low is safe; a bunny that moves finds its way between. The second stage's groups, which the
// mage's hand and eye leave alone, are bigger and stand lower (none over 3.6), so most of what shoots
// can be shot back at.
const std::vector<Group>& groups() {
    static const std::vector<Group> all = {
        {"Steampunk/Rabbit Watch", 1, {{kRabbit, {0, -1.4f}}, {kSlime, {0.9f, -1.65f}}, {kRabbit, {1.8f, -0.15f}}}},
        {"Steampunk/Slime Trio", 1, {{kSlime, {0, 0.6f}}, {kSlime, {1.2f, -1.65f}}, {kSlime, {2.4f, -2.1f}}}},
        {"Steampunk/Tinker's Lot", 1, {{kRabbit, {0.6f, -0.4f}}, {kSlime, {1.9f, -1.6f}}}},
        {"Steampunk/Gutter Slimes", 1, {{kSlime, {0, -1.65f}}, {kSlime, {1.5f, -2.1f}}}},
        {"Steampunk/Spring Trap", 1, {{kRabbit, {0, 0.8f}}, {kSlime, {1.3f, -1.6f}}, {kSlime, {2.6f, -2.1f}}}},
        {"Steampunk/Clockwork Line", 2,
         {{kRabbit, {0, 0.1f}}, {kRabbit, {1.3f, -1.4f}}, {kSlime, {1.9f, -2.1f}}, {kRabbit, {2.6f, -0.6f}},
          {kSlime, {3.2f, -1.65f}}}},
        {"Steampunk/Slime Swarm", 2,
         {{kSlime, {0, -0.9f}}, {kSlime, {0.9f, -2.1f}}, {kSlime, {1.8f, -1.65f}}, {kSlime, {2.7f, -2.1f}}}},
        {"Steampunk/Workshop", 2,
         {{kRabbit, {0, -0.8f}}, {kSlime, {1.2f, -2.1f}}, {kRabbit, {2.4f, -0.15f}}, {kSlime, {3.0f, -2.1f}}}},
        {"Steampunk/Garrison", 2,
         {{kRabbit, {0, 0.4f}}, {kSlime, {1.0f, -0.7f}}, {kSlime, {1.6f, -1.65f}}, {kRabbit, {2.2f, -0.9f}},
          {kSlime, {2.8f, -2.1f}}}},
    };
    return all;
}

void buildGroup(Object& root, const Group& g, bool mirrored) {
    root.add<game::EnemyGroup>().myEnemyCount = static_cast<int>(g.members.size());
    int i = 0;
    for (const Member& m : g.members) {
        Object& enemy = root.world().create(std::string(m.kind) + " " + std::to_string(++i), &root);
        enemy.setLocalPosition({m.at.x, mirrored ? -m.at.y : m.at.y, 0});
        if (std::string_view(m.kind) == kSlime)
            slime(enemy, mirrored);
        else
            rabbit(enemy, mirrored);
    }
}

}  // namespace

void registerSteampunkEnemyTemplates(eng::Templates& templates) {
    for (bool mirrored : {false, true}) {
        templates.add(prefabPath(named(kSlime, mirrored)),
                      {named(kSlime, mirrored), [mirrored](Object& r) { slime(r, mirrored); }, true});
        templates.add(prefabPath(named(kRabbit, mirrored)),
                      {named(kRabbit, mirrored), [mirrored](Object& r) { rabbit(r, mirrored); }, true});
        for (const Group& g : groups())
            templates.add(prefabPath(named(g.name, mirrored)),
                          {named(g.name, mirrored), [&g, mirrored](Object& r) { buildGroup(r, g, mirrored); }, true});
    }
    templates.add(prefabPath(sn::kSlimeBallTag), {std::string(sn::kSlimeBallTag), slimeBall});
    templates.add(prefabPath(cn::kRabbitShotTag), {std::string(cn::kRabbitShotTag), energyBall});
    templates.add(prefabPath(cn::kBombTag), {std::string(cn::kBombTag), bomb});
    templates.add(prefabPath(mn::kEyeTag), {std::string(mn::kEyeTag), mageEye});
    templates.add(prefabPath(mn::kHandTag), {std::string(mn::kHandTag), mageHand});
}

std::vector<std::string> steampunkGroupNames(int stage, bool mirrored) {
    std::vector<std::string> names;
    for (const Group& g : groups())
        if (g.stage == stage) names.push_back(named(g.name, mirrored));
    return names;
}

}  // namespace content::steampunk
