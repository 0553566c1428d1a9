// The Steampunk Portal Room's kickable shots kicked with `reflect` set, in the griffin's stage (where
// every one of their pools is filled), while whoever threw them is still there and after it is gone.
// A shot whose thrower was destroyed must not aim at it: it flies off at a random turn instead.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/shot_turner.hpp"
#include "game/core/tags.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using testing_support::WholeGame;

namespace {

enum class Expect {
    AtTheThrower,     // flies back at where its thrower is
    ToItsLaunchPoint, // flies back to the place it left from
    RandomTurn,       // a whole number of degrees from 120 to 239
};

class KickedShots : public WholeGame {
protected:
    eng::Ref<eng::Object> griffin;    // its body
    eng::Ref<eng::Object> container;  // the boss container, which its death destroys
    eng::Ref<eng::Object> character;
    game::ObjectPooler* pool = nullptr;

    void SetUp() override {
        WholeGame::SetUp();
        world->random().setSeed(11);
        openLevel(5, 3);
        frames(90);  // the griffin has come in
        auto* boss = world->findComponent<game::BossGriffin>();
        ASSERT_NE(boss, nullptr);
        griffin = &boss->gameObject();
        container = boss->container;
        ASSERT_TRUE(container);
        character = world->findWithTag(std::string(game::tags::kPlayer));
        ASSERT_TRUE(character);
        pool = game::ObjectPooler::Instance.get();
        ASSERT_NE(pool, nullptr);
    }

    // A shot handed out through its container as its thrower does, a few frames into its flight.
    eng::Object* throwShot(const std::string& tag, eng::Vec3 at) {
        eng::Object* container = pool->SpawnFromPool(tag, at, {}, true);
        if (!container || container->childCount() == 0) return nullptr;
        frames(3);
        return container->child(0);
    }

    // The kick's hit area where the shot is, taken away again once it has turned the shot.
    void kickWithReflect(eng::Object& shot) {
        world->beginBuild();
        eng::Object& kick = world->create(std::string(game::tags::kKickName));
        kick.tag = "Kick";
        kick.setPosition(shot.position());
        auto& box = kick.add<eng::BoxCollider2D>();
        box.size = {1.5f, 1.5f};
        box.isTrigger = true;
        kick.add<game::ShotTurner>().reflect = true;
        world->endBuild();
        frames(2);
        world->destroy(kick);
        frames(1);
    }
};

float turnOf(const eng::Object& o) {
    const float z = std::fmod(o.eulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

}  // namespace

TEST_F(KickedShots, AShotWhoseThrowerIsGoneFliesOffAtRandomAndOneWhoseThrowerIsThereGoesBack) {
    struct Case {
        const char* name;
        const char* tag;
        bool throwerGone;
        Expect expect;
    };
    const Case cases[] = {
        {"turret shot, the griffin there", "GriffinBallsProyectiles", false, Expect::AtTheThrower},
        {"turret shot, the griffin destroyed", "GriffinBallsProyectiles", true, Expect::RandomTurn},
        // The slime ball's way back is its container, which stays where the slime spat from.
        {"slime ball, its slime destroyed", "SlimeBall", true, Expect::ToItsLaunchPoint},
        // A mage hand's missile knows no thrower: the hand has left by the time it is kicked.
        {"mage missile, its hand gone", "MageMissle", true, Expect::RandomTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ahead of the character, over the line, where these shots fly.
        const eng::Vec3 launch{character->position().x + 6, 3, 0};
        eng::Object* slime = nullptr;
        if (std::string_view(c.tag) == "SlimeBall") slime = world->instantiate("Prefabs/Slime", launch);
        eng::Object* shot = throwShot(c.tag, launch);
        ASSERT_NE(shot, nullptr);
        if (c.throwerGone && slime) world->destroy(*slime);
        if (c.throwerGone && std::string_view(c.tag) == "GriffinBallsProyectiles") world->destroy(*container);
        frames(1);
        kickWithReflect(*shot);
        const eng::Vec3 from = shot->position();
        if (c.expect == Expect::RandomTurn) {
            const float turn = turnOf(*shot);
            EXPECT_GE(turn, 119.99f);
            EXPECT_LE(turn, 239.01f);
            EXPECT_NEAR(turn, std::round(turn), 0.01f);
        }
        float nearestToLaunch = (from - launch).length();
        frames(6);
        const eng::Vec3 moved = shot->position() - from;
        ASSERT_GT(moved.length(), 0.1f);
        if (c.expect == Expect::AtTheThrower) {
            ASSERT_TRUE(griffin);
            const eng::Vec3 toGriffin = griffin->position() - from;
            const float cosine = (moved.x * toGriffin.x + moved.y * toGriffin.y) / (moved.length() * toGriffin.length());
            EXPECT_GT(cosine, 0.99f);
        }
        if (c.expect == Expect::ToItsLaunchPoint) {
            for (int i = 0; i < 60 && shot->activeInHierarchy(); ++i) {
                frames(1);
                nearestToLaunch = std::min(nearestToLaunch, (shot->position() - launch).length());
            }
            EXPECT_LT(nearestToLaunch, 0.2f);
        }
        shot->parent()->setActive(false);
        frames(1);
    }
}
