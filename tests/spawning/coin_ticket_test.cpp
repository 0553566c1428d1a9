/*
 * Drops a pooled coin onto the character and checks that it counts as one coin, or as two while
 * the ticket is set in the stats.
 */
#include "content/common/pickups.hpp"
#include "game/core/object_pooler.hpp"
#include "player/character_fixture.hpp"

#include <gtest/gtest.h>

namespace {

class PooledCoinOnTheCharacter : public playertest::CharacterFixture {
protected:
    game::ObjectPooler* pooler = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        // Has to come before the lookup of the coin's prefab below, which searches these
        // templates.
        content::registerPickupTemplates(world->templates());
        pooler = &world->create("ObjectPooler").add<game::ObjectPooler>();
        game::ObjectPooler::pool coins;
        coins.tag = "Coin";
        coins.prefab = world->templates().find("Prefabs/Coin");
        coins.size = 4;
        coins.Parent = true;
        pooler->pools.push_back(coins);
        frames(1);
    }
};

}  // namespace

TEST_F(PooledCoinOnTheCharacter, CountsTwoWhileTheCoinTicketIsSet) {
    for (bool ticket : {false, true}) {
        SCOPED_TRACE(ticket);
        stats->CoinTicket = ticket;
        spawnCharacter();
        // Only the difference is compared, so the coins a character starts with do not matter.
        const float before = cha->coins;
        eng::Object* coin = pooler->SpawnFromPool("Coin", body().position(), {});
        ASSERT_NE(coin, nullptr);
        frames(3);
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_FLOAT_EQ(cha->coins - before, ticket ? 2 : 1);
        // Each round needs its own character; the frame afterwards lets the destruction take
        // effect before the next one is spawned.
        world->destroy(body());
        frames(1);
    }
}
