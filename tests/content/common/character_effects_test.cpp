// The character's hit, block, rift, heal and poison effects in the Library as the game builds it: each
// shows at once, is gone after its short life, and comes back from the kept copies without allocating.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/player/character.hpp"
#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Something of the effect can be seen: live particles or a flash not yet faded.
bool showing(const eng::Object& o) {
    if (!o.activeInHierarchy()) return false;
    if (const auto* p = o.get<eng::ParticleSystem>(); p && p->particleCount() > 0) return true;
    if (const auto* s = o.get<eng::SpriteRenderer>(); s && !s->sprite.empty() && s->color.a > 0.05f) return true;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (showing(*o.child(i))) return true;
    return false;
}

class CharacterEffects : public testing_support::WholeGame {
protected:
    testing_support::LogCapture log;  // from before the scene is built, when the copies are made
    game::character* cha = nullptr;

    void SetUp() override {
        WholeGame::SetUp();
        content::ensureGameState(*world, *services);
        ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
        world->frame(kFrame);
        cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
    }

    // An enemy shot of one heart where the character will be at the next physics step.
    eng::Object& shotAtCharacter() {
        eng::Object& shot = world->create("Test Shot");
        shot.tag = std::string(game::tags::kEnemyProyectile);
        shot.layer = game::layers::kEnemyShot;
        shot.setPosition(cha->gameObject().position());
        shot.add<eng::BoxCollider2D>().isTrigger = true;
        shot.add<game::Proyectile>();
        return shot;
    }

    // Frames until an object of that name is live, at most `seconds`; counts the allocations of those
    // frames into `allocations` when given.
    eng::Object* frameUntilFound(const std::string& name, double seconds, size_t* allocations = nullptr) {
        for (double t = 0; t < seconds; t += kFrame) {
            testing_support::AllocationCounter counter;
            world->frame(kFrame);
            if (allocations) *allocations += counter.count();
            if (eng::Object* o = world->find(name)) return o;
        }
        return nullptr;
    }
};

TEST_F(CharacterEffects, AHitShowsTheDamageBurstWhereTheCharacterWasUntilItsLifeEnds) {
    const eng::Template& effect = *cha->DamageEffect;
    EXPECT_EQ(world->readyCopies(effect), game::character::kEffectCopiesReady);  // made before play
    run(4.0);  // the flight in is over; the first rift is still ahead
    const int hearts = cha->Health;

    eng::Object& shot = shotAtCharacter();
    const eng::Vec3 at = cha->gameObject().position();
    eng::Object* burst = frameUntilFound("Damage Effect", 0.2);
    ASSERT_NE(burst, nullptr);
    world->destroy(shot);
    EXPECT_LT(cha->Health, hearts);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_NEAR(burst->position().x, at.x, 0.5f);
    EXPECT_NEAR(burst->position().y, at.y, 0.5f);
    EXPECT_EQ(world->readyCopies(effect), game::character::kEffectCopiesReady - 1);
    // The hit stop slows the game to a crawl; the burst still shows through it.
    run(0.1);
    EXPECT_TRUE(showing(*burst));

    run(1.5);
    EXPECT_EQ(world->find("Damage Effect"), nullptr);
    EXPECT_EQ(world->readyCopies(effect), game::character::kEffectCopiesReady);
}

TEST_F(CharacterEffects, ASecondHitTakesTheKeptCopyAgainAndAllocatesNothing) {
    const eng::Template& effect = *cha->DamageEffect;
    run(4.0);
    eng::Object& first = shotAtCharacter();
    eng::Object* firstBurst = frameUntilFound("Damage Effect", 0.2);
    ASSERT_NE(firstBurst, nullptr);
    world->destroy(first);
    run(2.0);  // the burst is over, and so is the window without enemy contacts
    ASSERT_EQ(world->find("Damage Effect"), nullptr);
    ASSERT_FALSE(cha->InvulnerableHitActive);
    ASSERT_EQ(world->readyCopies(effect), game::character::kEffectCopiesReady);

    eng::Object& second = shotAtCharacter();
    size_t allocations = 0;
    eng::Object* secondBurst = frameUntilFound("Damage Effect", 0.2, &allocations);
    ASSERT_NE(secondBurst, nullptr);
    EXPECT_EQ(secondBurst, firstBurst);  // the same objects, handed out as new
    EXPECT_EQ(world->readyCopies(effect), game::character::kEffectCopiesReady - 1);
    EXPECT_EQ(allocations, 0u) << "frames of the second hit";
    world->destroy(second);
    run(0.1);
    EXPECT_TRUE(showing(*secondBurst));
}

TEST_F(CharacterEffects, LeavingARiftShowsTheRiftRingWhereTheCharacterCameOut) {
    eng::Object* ring = frameUntilFound("Rift Effect", 12.0);  // the first rift comes after about 9 s
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(cha->top);  // the character came out in the mirrored world
    EXPECT_EQ(ring->parent(), nullptr);
    EXPECT_NEAR(ring->position().x, cha->gameObject().position().x, 0.5f);
    EXPECT_NEAR(ring->position().y, cha->gameObject().position().y, 0.5f);
    run(0.1);
    EXPECT_TRUE(showing(*ring));
    run(1.0);
    EXPECT_EQ(world->find("Rift Effect"), nullptr);
    EXPECT_EQ(world->readyCopies(*cha->riftEffect), game::character::kEffectCopiesReady);
}

struct EffectCase {
    const char* name;
    const eng::Template* game::character::*link;
    const char* objectName;
};

class EveryCharacterEffect : public CharacterEffects, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EveryCharacterEffect, ShowsAtOnceIsGoneWithinASecondAndPlaysAgainFromItsKeptCopy) {
    const eng::Template* effect = cha->*GetParam().link;
    ASSERT_NE(effect, nullptr) << "the Library leaves the link empty";
    EXPECT_TRUE(effect->recycle);
    run(4.0);
    const size_t kept = world->readyCopies(*effect);
    EXPECT_GE(kept, 2u) << "made before play";
    for (int showingNumber = 1; showingNumber <= 2; ++showingNumber) {
        SCOPED_TRACE(showingNumber);
        eng::Object& copy = world->instantiate(*effect, cha->gameObject().position(), {});
        EXPECT_EQ(copy.name, GetParam().objectName);
        run(0.1);
        EXPECT_TRUE(showing(copy));
        run(1.2);
        EXPECT_EQ(world->find(GetParam().objectName), nullptr);
        EXPECT_EQ(world->readyCopies(*effect), kept);
    }
    EXPECT_FALSE(log.containsSubstring("is built fresh every time"));
}

INSTANTIATE_TEST_SUITE_P(
    CharacterEffects, EveryCharacterEffect,
    ::testing::Values(EffectCase{"Damage", &game::character::DamageEffect, "Damage Effect"},
                      EffectCase{"Block", &game::character::BlockEffect, "Block Effect"},
                      EffectCase{"Rift", &game::character::riftEffect, "Rift Effect"},
                      EffectCase{"Heal", &game::character::HealEffect, "Heal Effect"},
                      EffectCase{"Poison", &game::character::PoisonDamageeffect, "Poison Damage Effect"}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

}  // namespace
