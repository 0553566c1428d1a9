/*
 * Tests the shield visual and the row of hearts. The shield tests place a Shield beside a spawned
 * character and let frames run, checking that it follows the body, ends with its animation and,
 * with HealthAbsorb set, turns a blocked shot into health. The heart test needs no character: it
 * sets the counters by hand and reads the images after one frame.
 */
#include "player/character_fixture.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/image.hpp"
#include "game/player/character_hearts.hpp"
#include "game/player/shield.hpp"

#include <gtest/gtest.h>

using namespace playertest;

namespace {

class ShieldVisual : public CharacterFixture {
protected:
    game::Shield& shieldOn(bool healthAbsorb) {
        eng::Object& o = world->create("Shield");
        o.add<eng::CircleCollider2D>().isTrigger = true;
        auto& s = o.add<game::Shield>();
        s.HealthAbsorb = healthAbsorb;
        return s;
    }
};

}  // namespace

TEST_F(ShieldVisual, RidesOnTheCharacterAndGoesWithItsAnimation) {
    spawnCharacter();
    // The Ref turns false once the component is destroyed, so it can still be tested after the
    // shield has gone.
    eng::Ref<game::Shield> shield = &shieldOn(false);
    frames(1);
    EXPECT_EQ(shield->gameObject().position(), body().position());
    frames(40);  // 0.67 s
    EXPECT_TRUE(shield);
    EXPECT_EQ(shield->gameObject().position(), body().position());
    // With the 41 frames before, this makes 51, or 0.85 s.
    frames(10);  // past 0.792 s
    EXPECT_FALSE(shield);
}

TEST_F(ShieldVisual, AnAbsorbingShieldTurnsEachShotItMeetsIntoAHeart) {
    for (bool absorb : {false, true}) {
        SCOPED_TRACE(absorb);
        spawnCharacter();
        body().get<eng::Rigidbody2D>()->gravityScale = 0;
        cha->Health = 2;
        cha->StartInvulnerablePower();  // the defence power that brings the visual
        game::Shield& shield = shieldOn(absorb);
        frames(1);
        eng::Object& shot = enemyShot();
        // The shield's contact arrives first in its own object; the character blocks the same shot.
        frames(2);
        // Staying at 2 shows that the shot was blocked; 3 shows one heart gained from one shot,
        // though both shield and character met it.
        EXPECT_EQ(cha->Health, absorb ? 3 : 2);
        world->destroy(shot);
        world->destroy(shield.gameObject());
        world->destroy(body());
        frames(1);
    }
}

TEST(HeartRow, ShowsFullAndEmptyHeartsUpToItsCounters) {
    struct Case {
        int health, numOfHearts;
        const char* shown;  // F full, E empty, - hidden, for five images
    };
    // Images from NumOfHearts on are hidden, and those below Health are full: 3 of 5 gives FFF,
    // then EE.
    const Case cases[] = {
        {3, 5, "FFFEE"},
        {7, 4, "FFFF-"},  // clamped to the number of hearts
        {0, 3, "EEE--"},
        {-2, 5, "EEEEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        eng::World world;
        auto& row = world.create("Hearts").add<game::CharacterHearts>();
        row.Health = c.health;
        row.NumOfHearts = c.numOfHearts;
        row.FullHeart = "sprites/hud/heart_full.svg";
        row.EmptyHeart = "sprites/hud/heart_empty.svg";
        for (int i = 0; i < 5; ++i) row.hearts.emplace_back(&world.create("Heart").add<eng::Image>());
        world.frame(1.0 / 60);
        std::string shown;
        for (auto& image : row.hearts)
            shown += !image->enabled() ? '-' : image->sprite == row.FullHeart ? 'F' : 'E';
        EXPECT_EQ(shown, c.shown);
        // The clamp is written back to the counter, so 7 with four hearts does not stay 7.
        EXPECT_LE(row.Health, row.NumOfHearts);
    }
}
