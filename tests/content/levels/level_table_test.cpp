// The level table as the game registers it: every entry's templates are there at start-up, each level's
// scene stands under its own name and build index, and one level leaves nothing behind for the next.

#include "content/common/level_language.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/level_table.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/scenes.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

#include <set>

using testing_support::LevelWorld;

namespace {

using LevelTable = LevelWorld;


}  // namespace

TEST_F(LevelTable, EveryEntryResolvesItsPoolsGroupsAndBossUnderPrefabs) {
    const eng::Templates& templates = world->templates();
    std::set<int> levels;
    for (const content::LevelContent& level : content::levelTable()) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        levels.insert(level.level);
        for (const content::PoolEntry& pool : level.pools)
            EXPECT_TRUE(templates.contains(content::prefabPath(pool.tag))) << pool.tag;
        // A standing fight sends groups from its first stage's spawners only, and has no boss stage.
        const size_t stages = level.buildFight ? 1 : level.stages.size();
        for (size_t s = 0; s < stages; ++s) {
            const content::StageGroups& stage = level.stages[s];
            EXPECT_FALSE(stage.up.empty());
            EXPECT_FALSE(stage.down.empty());
            for (const auto* side : {&stage.up, &stage.down})
                for (const std::string& group : *side) EXPECT_TRUE(templates.contains(content::prefabPath(group))) << group;
            for (const content::StandingEnemy& standing : stage.standing)
                EXPECT_TRUE(templates.contains(content::prefabPath(standing.name))) << standing.name;
        }
        if (!level.buildFight) {
            EXPECT_TRUE(templates.contains(content::prefabPath(level.bossName))) << level.bossName;
        }
        for (int stage = 1; stage <= 3; ++stage)
            for (const std::string& line : content::stageBannerLines(level.bannerKey, stage)) EXPECT_FALSE(line.empty());
        const eng::SceneInfo* scene = world->scenes().find(game::scenes::levelScene(level.level));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->buildIndex, game::scenes::levelBuildIndex(level.level));
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(LevelTable, ALevelLoadedAfterAnotherIsBuiltAsIfItWereTheFirst) {
    // The second level alone, in a world of its own: what a fresh build makes.
    testing_support::GameWorld fresh;
    fresh.open();
    fresh.openLevel(2, 1);
    const size_t freshObjects = fresh.world->objectCount();
    fresh.close();

    openLevel(1, 1);
    run(12);  // pools handed out, enemies and pickups on their way
    ASSERT_NE(world->find("Character"), nullptr);
    openLevel(2, 1);

    EXPECT_EQ(world->objectCount(), freshObjects);
    EXPECT_EQ(world->findComponents<game::character>(true).size(), 1u);
    EXPECT_EQ(world->findComponents<game::ObjectPooler>(true).size(), 1u);
    EXPECT_EQ(world->findComponents<game::GameManager>(true).size(), 1u);
    EXPECT_EQ(game::ObjectPooler::Instance.get(), world->findComponent<game::ObjectPooler>());
    eng::Object* banner = world->findByPath("UI/Stage Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->get<eng::Text>()->text, "The Dungeon - Stage 1");
}
