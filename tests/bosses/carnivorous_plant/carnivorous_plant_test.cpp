// The carnivorous plant's fight, from its real template: its moves, its two heads' one health, its
// poison cloud and its storm of leaves.

#include "content/levels/inner_jungle/carnivorous_plant_templates.hpp"
#include "enemies/plants/plant_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/collider_overlap_query.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/slider.hpp"
#include "game/bosses/carnivorous_plant/boss_plant.hpp"
#include "game/bosses/carnivorous_plant/plant_idle.hpp"
#include "game/bosses/carnivorous_plant/poison_attack.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/plants/carnovorous_plant_spawner.hpp"
#include "game/enemies/plants/sharp_leaf_proyectile.hpp"
#include "game/player/character.hpp"

#include <gtest/gtest.h>

#include <cmath>

using game::BossPlant;

namespace {

class PlantFight : public planttest::PlantFixture {
protected:
    eng::Object* root = nullptr;
    BossPlant* plant = nullptr;
    eng::Animator* anim = nullptr;
    game::EnemyHealth* top = nullptr;
    game::EnemyHealth* bottom = nullptr;

    void SetUp() override {
        PlantFixture::SetUp();
        world->emplaceSystem<eng::ColliderOverlapQuery>(*world);
        content::jungle::registerCarnivorousPlantTemplates(world->templates());
        stats->LevelCount = 3;
        eng::Object& container = world->create("Boss Container");
        root = world->instantiate("Prefabs/CarnivorousPlant", {}, {}, &container);
        ASSERT_NE(root, nullptr);
        plant = root->getInChildren<BossPlant>(true);
        ASSERT_NE(plant, nullptr);
        anim = plant->anim.get();
        ASSERT_NE(anim, nullptr);
        top = plant->health.get();
        bottom = world->findByPath("Boss Container/CarnivorousPlant/Plant/Head Bottom")->get<game::EnemyHealth>();
        ASSERT_TRUE(top && bottom);
        ASSERT_TRUE(runUntil([&] { return anim->isInState("Idle"); }, 3));
    }
    // Starts a move at once, as the idle state does once its countdown has run out.
    void move(int attackType) {
        game::PlantIdle idle;
        idle.attackType = attackType;
        idle.timeToAttack = 0;
        idle.onStateUpdate(*anim);
    }
    int leavesOut() const { return static_cast<int>(out("SharpLeaf")); }
    // Room for a whole storm, as the level has.
    std::vector<game::ObjectPooler::pool> pools() override {
        auto all = PlantFixture::pools();
        for (auto& p : all)
            if (p.tag == "SharpLeaf") p.size = 12;
        return all;
    }
};

struct MoveCase {
    int attackType;
    const char* sound;
    const char* state;
};

}  // namespace

TEST_F(PlantFight, EachDrawnAttackTypeMakesItsMoveWithItsSound) {
    EXPECT_FLOAT_EQ(top->maxHealth, content::jungle::kPlantBossHealth);
    EXPECT_FLOAT_EQ(bottom->maxHealth, top->maxHealth);
    EXPECT_TRUE(top->isBoss && bottom->isBoss);
    EXPECT_FALSE(stats->bossDead);
    for (const MoveCase& c : {MoveCase{1, "CP_PoisonStart", "Poison"}, MoveCase{32, "CP_PoisonStart", "Poison"},
                              MoveCase{33, "CP_BiteAttack", "Bite"}, MoveCase{65, "CP_BiteAttack", "Bite"},
                              MoveCase{66, "CP_RustleAttack", "Leaves"}, MoveCase{100, "CP_RustleAttack", "Leaves"}}) {
        SCOPED_TRACE(c.attackType);
        ASSERT_TRUE(runUntil([&] { return anim->isInState("Idle"); }, 10));
        for (const char* s : {"CP_PoisonStart", "CP_BiteAttack", "CP_RustleAttack"}) audio->Stop(s);
        move(c.attackType);
        EXPECT_TRUE(playing(c.sound));
        frames(1);
        EXPECT_TRUE(anim->isInState(c.state)) << anim->currentStateName();
    }
}

TEST_F(PlantFight, ABlowToEitherHeadShowsOnBothBarsAfterTheNextPhysicsStep) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop ? "upper head" : "lower head");
        game::EnemyHealth& struck = onTop ? *top : *bottom;
        const float before = struck.health;
        struck.Strike(25);
        frames(2);  // at least one physics step, and the bars' frame after it
        EXPECT_FLOAT_EQ(top->health, before - 25);
        EXPECT_FLOAT_EQ(bottom->health, before - 25);
        ASSERT_TRUE(top->healthSlider && bottom->healthSlider);
        EXPECT_FLOAT_EQ(top->healthSlider->value(), bottom->healthSlider->value());
    }
}

TEST_F(PlantFight, ThePoisonCloudLastsItsDrawnTimeThenStopsItsLoopAndCostsThePlantFive) {
    const float full = top->health;
    const float lasts = plant->poisonTime;
    EXPECT_GE(lasts, 4.0f);
    EXPECT_LE(lasts, 5.0f);
    move(1);
    ASSERT_TRUE(runUntil([&] { return plant->poison; }, 2));
    const double from = now();
    EXPECT_TRUE(plant->poisonAttack->activeSelf());
    EXPECT_TRUE(playing("CP_PosionLoop"));
    ASSERT_TRUE(runUntil([&] { return !plant->poison; }, 6));
    EXPECT_NEAR(now() - from, lasts, 0.05);
    EXPECT_FALSE(playing("CP_PosionLoop"));
    frames(2);
    EXPECT_FLOAT_EQ(top->health, full - 5);
    EXPECT_FLOAT_EQ(bottom->health, full - 5);
    EXPECT_GE(plant->poisonTime, 4.0f);
    EXPECT_LE(plant->poisonTime, 5.0f);
    // The cloud drifts off, then it is put away and the plant is back to its waiting.
    ASSERT_TRUE(runUntil([&] { return anim->isInState("Idle"); }, 3));
    EXPECT_FALSE(plant->poisonAttack->activeSelf());
}

TEST_F(PlantFight, TheBiteAndTheLeavesCostThePlantFiveEach) {
    for (int attackType : {40, 90}) {
        SCOPED_TRACE(attackType);
        const float before = top->health;
        move(attackType);
        frames(1);
        ASSERT_TRUE(runUntil([&] { return anim->isInState("Idle"); }, 3));
        frames(2);
        EXPECT_FLOAT_EQ(top->health, before - 5);
        EXPECT_FLOAT_EQ(bottom->health, before - 5);
    }
}

TEST_F(PlantFight, TheLeafStormComesFromTheScreensEdgeInLanesAlongTheFloorsAndNamesTheMouthAsItsThrower) {
    ASSERT_TRUE(plant->leafAttack);
    anim->setEnabled(false);  // one storm, and no other move of the plant's meanwhile
    std::vector<double> thrown;
    const double from = now();
    plant->leafAttack->StartSpawning();
    int seen = 0;
    runUntil([&] {
        const int n = leavesOut();
        if (n > seen) thrown.push_back(now() - from);
        seen = n;
        return false;
    }, 5);
    // A leaf every 0.35 s for a little over 3.2 s: ten of them, the last at 3.5 s.
    ASSERT_EQ(thrown.size(), 10u);
    for (size_t i = 0; i < thrown.size(); ++i) EXPECT_NEAR(thrown[i], (i + 1) * content::jungle::kLeafEvery, 0.05) << i;
    eng::Object* mouth = world->findByPath("Boss Container/CarnivorousPlant/Plant/Mouth");
    ASSERT_NE(mouth, nullptr);
    const float edge = plant->leafAttack->gameObject().position().x;
    EXPECT_GT(edge, mouth->position().x + 6) << "thrown from past the screen's edge, not from the jaws";
    for (auto* leaf : world->findComponents<game::SharpLeafProyectile>()) {
        EXPECT_EQ(leaf->sourceTransform.get(), mouth);
        // Half a unit off the whole heights: one lane along each world's floor (0.5 and -0.5).
        const float lane = leaf->gameObject().position().y - content::jungle::kLeafLaneOffset;
        EXPECT_NEAR(lane, std::round(lane), 1e-3f);
    }
}

TEST_F(PlantFight, ThePoisonCloudTakesAHeartOnTouchOnlyWhileTheCharactersHitIsClear) {
    // In the upper plume's path, four units short of its reach.
    eng::Object* mouth = world->findByPath("Boss Container/CarnivorousPlant/Plant/Mouth");
    world->destroy(*player);
    eng::Object& body = world->create("Character");
    body.tag = "Player";
    body.setPosition(mouth->position() + eng::Vec3{-4, 0, 0});
    auto& circle = body.add<eng::CircleCollider2D>();
    circle.radius = 0.34f;
    circle.isTrigger = true;
    auto& cha = body.add<game::character>();
    frames(1);
    cha.setEnabled(false);  // it stays where it is put
    frames(1);
    const int hearts = cha.Health;
    ASSERT_GT(hearts, 1);
    cha.hit = true;
    move(1);
    ASSERT_TRUE(runUntil([&] { return plant->poison; }, 2));
    seconds(2.5);  // the cloud has reached the bunny and stays on it
    EXPECT_EQ(cha.Health, hearts);
    cha.hit = false;
    // One heart, and none more in the window after that hit, however many puffs touch it meanwhile.
    seconds(0.9);
    EXPECT_EQ(cha.Health, hearts - 1);
}

TEST_F(PlantFight, AtItsDeathThePlantPlaysItsSoundAndWiltsOnceWhereItStands) {
    const eng::Vec3 at = root->findChild("Plant")->position();
    top->health = 0;
    frames(1);
    EXPECT_TRUE(plant->BossDead);
    EXPECT_TRUE(stats->bossDead);
    EXPECT_TRUE(playing("CP_Death"));
    frames(1);
    EXPECT_TRUE(anim->isInState("Death"));
    EXPECT_FALSE(plant->bossCollider->enabled());
    seconds(4);
    EXPECT_TRUE(anim->isInState("Death")) << "entered once, never again";
    EXPECT_NEAR(root->findChild("Plant")->position().x, at.x, 1e-3f);
    EXPECT_TRUE(plant->gameObject().activeInHierarchy());
}
