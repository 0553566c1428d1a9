/*
 * Builds the small world the player tests run in and steps it for them. SetUp makes the state
 * object and then the level, which puts the systems and sounds in place for the character that a
 * test spawns later. spawnCharacter stores the new character in cha, and touch and enemyShot place
 * their objects at its position, so they need a spawn first. Both spawnCharacter and frames step
 * by frameTime, so a test that changes it must do so before spawning.
 */
#include "player/character_fixture.hpp"

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/player/damage_time.hpp"

namespace playertest {

namespace {

// The samples are value-initialised to zero, so the clip is silent but has a length for a source
// to play through.
std::shared_ptr<const eng::AudioClip> blip() {
    return std::make_shared<eng::AudioClip>("blip", std::vector<int16_t>(eng::AudioFormat::kRate * 2));
}

}  // namespace

void CharacterFixture::SetUp() {
    StateFixture::SetUp();
    stats = &createState();
    buildLevel();
}

void CharacterFixture::buildLevel() {
    world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
    physics = &world->emplaceSystem<eng::PhysicsSystem>();
    world->emplaceSystem<eng::AnimationSystem>();
    world->beginBuild();
    audio = &world->create("AudioManager").add<game::AudioManager>();
    for (const char* name : {"musica alternativa XD", "RiftPass", "BunnyHit"}) {
        game::Sound s;
        s.name = name;
        s.clip = blip();
        audio->sounds.push_back(s);
    }
    world->endBuild();
    world->frame(kFrame);
}

game::character& CharacterFixture::spawnCharacter(const std::function<void(game::character&)>& author) {
    world->beginBuild();
    eng::Object& o = world->create("Character");
    o.tag = "Player";
    o.layer = 8;
    auto& rb = o.add<eng::Rigidbody2D>();
    rb.fixedRotation = true;
    o.add<eng::CircleCollider2D>().radius = 0.4f;
    o.add<eng::SpriteRenderer>();
    // The parameters the character sets; the states and clips are the level's business.
    o.add<eng::Animator>().graph = eng::GraphBuilder()
                                       .boolean("start", true)
                                       .boolean("IsFalling")
                                       .boolean("Death")
                                       .trigger("GotHit")
                                       .trigger("Dead")
                                       .state("Flying")
                                       .build();
    o.add<game::DamageTime>();
    cha = &o.add<game::character>();
    // Runs after the components are added and before endBuild, so the first frame already sees the
    // authored fields.
    if (author) author(*cha);
    world->endBuild();
    world->frame(frameTime);
    return *cha;
}

eng::Object& CharacterFixture::touch(const std::string& tag, const std::string& name, int layer) {
    eng::Object& o = world->create(name);
    o.tag = tag;
    o.layer = layer;
    // Taken once, at the call: the character flies on while the box stays where it was put.
    o.setPosition(body().position());
    auto& box = o.add<eng::BoxCollider2D>();
    box.isTrigger = true;
    return o;
}

eng::Object& CharacterFixture::enemyShot(int damage, bool poison, float poisonTime) {
    eng::Object& o = touch("Enemy proyectile", "shot", 15);
    // Zero still attaches a record; a negative value leaves it out.
    if (damage >= 0) {
        auto& p = o.add<game::Proyectile>();
        p.Damage = damage;
        p.Poison = poison;
        p.PoisonTime = poisonTime;
    }
    return o;
}

void CharacterFixture::frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(frameTime);
}

bool CharacterFixture::playing(const std::string& sound) const {
    // The first sound of that name decides, and a name not in the list reads as not playing.
    for (const game::Sound& s : audio->sounds)
        if (s.name == sound) return s.source && s.source->isPlaying();
    return false;
}

}  // namespace playertest
