/*
 * Sets up the world the enemy tests run in, with silent audio, physics, animation and a fixed
 * random seed, and gives them the tools to fill it and watch it. SetUp() adds the systems before
 * the objects that use them; pools come later, through makePool(), because each test has its own.
 * Time moves only when a helper runs frames, and spawn(), makePool() and playsDuring() do so
 * themselves. Counts and sound checks read the pooler and the audio manager kept here.
 */
#include "enemies/common/enemy_fixture.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/powers/kick.hpp"

#include <gtest/gtest.h>

namespace enemytest {

namespace {

// Looked up by exact name, spelling and spaces included. For a name not in this list playing()
// answers false and playsDuring() fails the test.
const char* const kSounds[] = {"BookSpawn",     "BookDeSpawn",    "FireExplotion", "Coin",
                               "HeartHeal",     "Goblin Spawn",   "Goblin Hit",    "Goblin Death",
                               "Goblin Shield Hit", "Troll_Spawn", "Troll_Attack",  "Troll_Death",
                               "ChargeSFX",     "SparkSFX",       "LaserStartSFX", "LaserLoopSFX",
                               "Plant Spawn",   "PlantShoot",     "Plant Bite",    "CP_Death",
                               "CP_PoisonStart", "CP_BiteAttack", "CP_RustleAttack", "CP_PosionLoop",
                               "IceBatCrumble", "IceGolemspawn",  "IceGolemAttack", "IceGolemdeath",
                               "SnakeWarning",  "SnakeHiss",      "YetiSpawn",      "YetiAttack",
                               "YetiDeath",     "YetiPunch",
                               "SlimePreSpawn", "SlimeSpawn",     "SlimeDeath",    "ClockworkBombExplode"};

std::shared_ptr<const eng::AudioClip> blip() {
    // The samples are all zero, so nothing is heard, but the clip has a length for isPlaying() and
    // playbackTime() to run through.
    return std::make_shared<eng::AudioClip>("blip", std::vector<int16_t>(eng::AudioFormat::kRate * 2));
}

}  // namespace

void EnemyFixture::SetUp() {
    StateFixture::SetUp();
    // The same random draws in each run; a test that needs others sets its own seed afterwards.
    world->random().setSeed(1234);
    stats = &createState();
    world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
    physics = &world->emplaceSystem<eng::PhysicsSystem>();
    world->emplaceSystem<eng::AnimationSystem>();
    world->beginBuild();
    audio = &world->create("AudioManager").add<game::AudioManager>();
    // The list is filled before the build ends and the first frame runs, so the manager never runs
    // with half of it.
    for (const char* name : kSounds) {
        game::Sound s;
        s.name = name;
        s.clip = blip();
        s.loop = std::string_view(name) == "LaserLoopSFX" || std::string_view(name) == "CP_PosionLoop";
        audio->sounds.push_back(s);
    }
    world->endBuild();
    world->frame(kFrame);
}

game::ObjectPooler& EnemyFixture::makePool(std::vector<game::ObjectPooler::pool> pools) {
    pooler = &world->create("ObjectPooler").add<game::ObjectPooler>();
    // Assigned before the frame below, so the pooler has its list when it first runs.
    pooler->pools = std::move(pools);
    world->frame(kFrame);
    return *pooler;
}

game::ObjectPooler::pool EnemyFixture::poolOf(std::string tag, const eng::Template& t, int size, bool container) {
    game::ObjectPooler::pool p;
    p.tag = std::move(tag);
    // Only the address is kept: the template has to live as long as the pool.
    p.prefab = &t;
    p.size = size;
    p.Parent = container;
    return p;
}

eng::Object& EnemyFixture::box(const std::string& name, const std::string& tag, eng::Vec3 where, eng::Vec2 size) {
    eng::Object& o = world->create(name);
    o.tag = tag;
    o.setPosition(where);
    auto& c = o.add<eng::BoxCollider2D>();
    c.size = size;
    // A trigger reports contacts without pushing, so bodies can overlap and keep the places a test
    // gave them.
    c.isTrigger = true;
    return o;
}

eng::Object& EnemyFixture::enemyBody(eng::Vec3 where, float maxHealth) {
    world->beginBuild();
    eng::Object& o = box("Enemy", "Enemy", where);
    auto& h = o.add<game::EnemyHealth>();
    // Set inside the build, together with the canvas and slider below, so the body is complete
    // when the build ends.
    h.maxHealth = maxHealth;
    eng::Canvas& canvas = eng::ui::makeWorldCanvas(o, "Canvas", {104, 19});
    eng::ui::makeSlider(canvas.gameObject(), "Slider", eng::ui::Place::fill());
    world->endBuild();
    return o;
}

eng::Object& EnemyFixture::kick(eng::Vec3 where, bool reflect) {
    // Two units wide, so it catches what starts within one unit of its centre. It stays until the
    // caller destroys it.
    eng::Object& o = box("Kick", "Kick", where, {2, 2});
    o.add<game::Kick>().reflect = reflect;
    return o;
}

void EnemyFixture::frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kFrame);
}

bool EnemyFixture::playing(const std::string& sound) const {
    // A sound whose source has not been made yet counts as not playing.
    for (const game::Sound& s : audio->sounds)
        if (s.name == sound) return s.source && s.source->isPlaying();
    return false;
}

int EnemyFixture::playsDuring(const std::string& sound, double seconds) {
    const eng::AudioSource* source = nullptr;
    for (const game::Sound& s : audio->sounds)
        if (s.name == sound) source = s.source.get();
    EXPECT_NE(source, nullptr) << sound;
    if (!source) return 0;
    int plays = 0;
    // A sound already running at the call is not counted, only the starts seen after it.
    bool wasPlaying = source->isPlaying();
    float at = source->playbackTime();
    // The half rounds to the nearest frame, so 1.2 s gives 72 steps even if the division lands
    // just under 72.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
        frames(1);
        const bool now = source->isPlaying();
        const float t = source->playbackTime();
        // A start is either silence turning into sound or a playback time that jumps back, as from
        // 0.50 to 0.02 when the clip is played again. A looping sound would also count each time
        // it wraps.
        if (now && (!wasPlaying || t < at)) ++plays;
        wasPlaying = now;
        at = t;
    }
    return plays;
}

size_t EnemyFixture::activeWithTag(const std::string& tag) const { return world->findAllWithTag(tag).size(); }

eng::Object& EnemyFixture::spawn(const std::string& name, eng::Vec3 where) {
    eng::Object* o = world->instantiate("Prefabs/" + name, where);
    EXPECT_NE(o, nullptr) << name;
    // Gives the new object one frame, so timings taken from the return begin a frame after it was
    // made.
    frames(1);
    return *o;
}

std::vector<double>& EnemyFixture::recordEvent(eng::Object& o, const std::string& event) {
    // Each list has its own allocation, so the reference returned and the pointer held by the
    // callback stay good when records_ grows.
    records_.push_back(std::make_unique<std::vector<double>>());
    std::vector<double>* times = records_.back().get();
    eng::World* w = world.get();
    eng::Animator* anim = o.getInChildren<eng::Animator>(true);
    EXPECT_NE(anim, nullptr);
    // Stamps world time, not time since the call. Without an animator the expectation above fails
    // and the list stays empty.
    if (anim) anim->registerEvent(event, *anim, [times, w] { times->push_back(w->clock().time()); });
    return *times;
}

size_t EnemyFixture::out(const std::string& tag) const {
    size_t n = 0;
    // A copy that is null counts as not out.
    for (eng::Object* c : pooler->copies(tag)) n += c && c->activeSelf();
    return n;
}

}  // namespace enemytest
