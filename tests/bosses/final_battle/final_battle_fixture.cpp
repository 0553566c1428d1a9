/*
 * Builds the Final Battle's fight in a small world without sound and lets tests step it frame by
 * frame. The build must come first, as it fills the pointers to the character, the pool and the
 * fight that the other helpers use. Time moves here only in fixed steps through the frame helper,
 * and the random generator is seeded, so a run can be repeated. Further helpers skip to the second
 * phase, silence the spawners and put in bodies for the bosses to touch.
 */
#include "bosses/final_battle/final_battle_fixture.hpp"

#include "content/levels/final_battle/final_battle_templates.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/render_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "game/bosses/blue_mage/mage_missle.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/core/audio_manager.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_spawner.hpp"

namespace finaltest {

void FinalBattleFixture::build(uint64_t seed, bool withMissiles, eng::RenderBackend* drawOn) {
    StateFixture::SetUp();
    stats = &createState();
    stats->LevelIndicator = 6;
    stats->LevelCount = 1;
    world->emplaceSystem<eng::PhysicsSystem>();
    world->emplaceSystem<eng::AnimationSystem>();
    world->emplaceSystem<eng::TweenSystem>();
    world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
    if (drawOn) world->emplaceSystem<eng::RenderSystem>(*drawOn);
    // An empty scene holds the credits' number, so loading it builds nothing.
    world->scenes().add(9, "Credits", [](eng::World&) {});
    // The seed is set before the fight is built, so that its random draws come from the chosen
    // sequence.
    world->random().setSeed(seed);

    world->beginBuild();
    player = &world->create("Character");
    player->tag = "Player";
    player->layer = 8;
    player->setPosition({-5, 1, 0});
    player->add<eng::Rigidbody2D>().gravityScale = 0;
    player->add<eng::CircleCollider2D>().isTrigger = true;
    cha = &player->add<game::character>();
    cha->setEnabled(false);  // it stays where a test puts it

    world->create("AudioManager").add<game::AudioManager>();
    pooler = &world->create("ObjectPooler").add<game::ObjectPooler>();
    for (auto& p : content::final_battle::finalBattlePools(world->templates()))
        if (withMissiles || p.tag != "MageMissle") pooler->pools.push_back(std::move(p));
    white = &world->create("Fade To White").add<eng::CanvasGroup>();
    white->alpha = 0;
    fight = content::final_battle::buildFinalBattleFight(*world, {.fadeToWhite = white});
    world->endBuild();
    frames(1);
}

void FinalBattleFixture::frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kFrame);
}

double FinalBattleFixture::now() const { return world->clock().time(); }

// The mage is switched off and his successor started by hand, which skips the wait between the
// phases. The loop gives up after 1200 frames. A failed assertion leaves only this helper, so the
// calling test runs on.
void FinalBattleFixture::startShadowPhase() {
    fight.blueMage->gameObject().setActive(false);
    fight.shadowMage->ShadowMageStart();
    for (int i = 0; i < 20 * 60 && !fight.shadowMage->healed; ++i) frames(1);
    ASSERT_TRUE(fight.shadowMage->healed);
}

void FinalBattleFixture::quietSpawners() {
    frames(1);  // their start draws their first wait
    for (game::EnemySpawner* s : {fight.spawnerUp, fight.spawnerDown}) {
        // Set any earlier, this would be overwritten by the wait drawn at the start.
        s->spawnTime = 1e6f;
        s->enemy = false;
    }
}

eng::Object& FinalBattleFixture::toucher(const char* name, const char* tag, int layer, eng::Vec3 at) {
    eng::Object& o = world->create(name);
    o.tag = tag;
    o.layer = layer;
    o.setPosition(at);
    auto& rb = o.add<eng::Rigidbody2D>();
    // A kinematic body takes part in trigger contacts but is not moved by gravity or pushes, so it
    // stays where it was put.
    rb.bodyType = eng::BodyType::Kinematic;
    o.add<eng::CircleCollider2D>().isTrigger = true;
    return o;
}

std::vector<eng::Object*> FinalBattleFixture::activeMissiles() const {
    std::vector<eng::Object*> out;
    // The pool's list may hold empty entries, which are skipped along with copies that are put
    // away.
    for (eng::Object* o : pooler->copies("MageMissle"))
        if (o && o->activeSelf()) out.push_back(o);
    return out;
}

}  // namespace finaltest
