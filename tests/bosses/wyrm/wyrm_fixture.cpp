/*
 * Builds the Wyrm's fight in two steps. SetUp prepares a world with physics, animation and silent
 * audio, registers the templates, creates the character and fills the shot pool; spawnWyrm then
 * instantiates the prefab under the boss container and looks up the components that tests use.
 * frames and runUntilState advance time in kFrame steps. holdStill writes through pointers that
 * spawnWyrm stores, so it must come after it.
 */
#include "bosses/wyrm/wyrm_fixture.hpp"

#include "content/common/level_builder.hpp"
#include "content/common/player_projectiles.hpp"
#include "content/common/pickups.hpp"
#include "content/levels/library/library_entry.hpp"
#include "game/core/stages.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "game/core/audio_manager.hpp"

namespace bosstest {

void WyrmFixture::SetUp() {
    StateFixture::SetUp();
    stats = &createState();
    stats->LevelCount = 3;
    world->emplaceSystem<eng::PhysicsSystem>();
    world->emplaceSystem<eng::AnimationSystem>();
    world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
    content::registerPlayerProjectiles(world->templates());
    content::registerPickupTemplates(world->templates());
    content::library::registerTemplates(world->templates());

    player = &world->create("Character");
    player->tag = "Player";
    player->setPosition({-5, 2, 0});
    cha = &player->add<game::character>();
    cha->setEnabled(false);  // it stays where a test puts it; the Wyrm only reads its world

    world->create("AudioManager").add<game::AudioManager>();
    pooler = &world->create("ObjectPooler").add<game::ObjectPooler>();
    // The Library's boss-stage pools alone: the Wyrm's shots.
    for (auto& p : content::levelPools(world->templates(), content::library::level()))
        if (!p.allLevels && p.LevelID == game::stages::kBossStage) pooler->pools.push_back(std::move(p));
    bossContainer = &world->create("Boss Container");
    world->frame(kFrame);
}

void WyrmFixture::spawnWyrm(uint64_t seed) {
    // Seeding comes before the instantiation, so random draws made while the Wyrm is created or in
    // its first frame repeat for the same seed.
    world->random().setSeed(seed);
    root = world->instantiate("Prefabs/Wyrm", {}, {}, bossContainer);
    // A failed ASSERT returns from this function only; the calling test goes on with wyrm, anim
    // and health still null.
    ASSERT_NE(root, nullptr);
    wyrm = root->getInChildren<game::BossWyrm>(true);
    ASSERT_NE(wyrm, nullptr);
    anim = wyrm->gameObject().get<eng::Animator>();
    health = wyrm->gameObject().get<game::EnemyHealth>();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(health, nullptr);
    world->frame(kFrame);
}

void WyrmFixture::frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kFrame);
}

bool WyrmFixture::runUntilState(const std::string& state, double limitSeconds) {
    for (int i = 0; i < static_cast<int>(limitSeconds / kFrame); ++i) {
        if (anim && anim->isInState(state)) return true;
        world->frame(kFrame);
    }
    // The loop's last frame ran after its last check, so the state that frame brought about is
    // looked at here.
    return anim && anim->isInState(state);
}

void WyrmFixture::holdStill() {
    health->health = health->maxHealth;
    wyrm->timeToChange = 1000;
}

}  // namespace bosstest
