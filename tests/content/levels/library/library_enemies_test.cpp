/*
 * Runs the Library's book enemies from their templates, without the level scene: how groups are
 * made up, how a spawner follows one group with the next, and when a book's bar appears. The
 * fixture registers the templates first and builds the pool from them, because the pool entries
 * are made out of those templates. The tests then create groups directly or through a spawner,
 * step the frames and read back books, bars and pooled shots. The shared stats carry the flag that
 * ends the stage and clears the field.
 */
#include "content/levels/library/library_enemies.hpp"
#include "content/common/pickups.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/library/library_entry.hpp"
#include "enemies/common/enemy_fixture.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_group.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <gtest/gtest.h>

using enemytest::EnemyFixture;

namespace {

class LibraryEnemies : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        content::registerLibraryEnemyTemplates(world->templates());
        content::registerPickupTemplates(world->templates());
        std::vector<game::ObjectPooler::pool> pools = content::pickupPools(world->templates());
        // Only entries with stage 0 join the pickup pools; those with another stage number are
        // left out.
        for (const content::PoolEntry& e : content::library::level().pools)
            if (e.stage == 0) pools.push_back(content::poolEntry(world->templates(), e.tag, e.size));
        makePool(std::move(pools));
    }
    // The pool holds idle copies too, so each copy adds 1 only while it is active.
    size_t shotsOut() const {
        size_t n = 0;
        for (const char* tag : {"FireBallBook", "IceLanceBook", "ElectricBallBook"})
            for (eng::Object* c : pooler->copies(tag)) n += c->activeSelf();
        return n;
    }
};

}  // namespace

TEST_F(LibraryEnemies, EveryPoolHasItsTemplateAndEveryGroupCountsItsBooks) {
    for (const game::ObjectPooler::pool& p : pooler->pools) EXPECT_NE(p.prefab, nullptr) << p.tag;
    for (int stage : {1, 2}) {
        for (bool mirrored : {false, true}) {
            const auto names = content::libraryGroupNames(stage, mirrored);
            EXPECT_FALSE(names.empty());
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                // The group stands 3.5 above the line or 3.5 below it, so the sign of a book's y
                // tells whether its own offset has carried it across.
                eng::Object* group = world->instantiate("Prefabs/" + name, {0, mirrored ? -3.5f : 3.5f, 0});
                ASSERT_NE(group, nullptr);
                std::vector<game::EnemyHealth*> books;
                for (eng::Object* child : group->children())
                    if (auto* h = child->get<game::EnemyHealth>()) books.push_back(h);
                EXPECT_EQ(static_cast<size_t>(group->get<game::EnemyGroup>()->myEnemyCount), books.size());
                for (game::EnemyHealth* h : books) {
                    // Each book stays in its own world, and its bar hangs where EnemyHealth looks.
                    EXPECT_EQ(h->gameObject().position().y > 0, !mirrored);
                    EXPECT_NE(h->gameObject().findChild("Canvas/Slider"), nullptr);
                }
                world->destroy(*group);
                frames(1);
            }
        }
    }
}

TEST_F(LibraryEnemies, AStageSpawnerSendsWaveAfterWaveAndTheEndHouseClearsThem) {
    world->beginBuild();
    eng::Object& place = world->create("Enemy Spawner (Up)");
    place.setPosition({4, 3.5f, 0});
    content::addEnemySpawner(place, content::libraryGroupNames(1, false));
    world->endBuild();
    eng::Object* container = place.findChild("Enemy Container");
    ASSERT_NE(container, nullptr);
    int groupsSeen = 0;
    bool hadGroup = false;
    size_t mostShots = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        frames(1);
        const bool has = container->childCount() > 0;
        // Counts only the change from empty to occupied: no, yes, yes, no, yes gives 2 groups.
        // Groups that overlap in time count as one.
        if (has && !hadGroup) ++groupsSeen;
        hadGroup = has;
        // Shots come and go, so the peak is kept; the number out at the last frame could be 0.
        mostShots = std::max(mostShots, shotsOut());
    }
    EXPECT_GE(groupsSeen, 4);  // books wear themselves out, so waves keep coming
    EXPECT_GT(mostShots, 0u);
    // The stage ends: the house is out, every book dies, and a switched-off spawner sends no more.
    stats->spawnHouse = true;
    seconds(2);
    EXPECT_EQ(container->childCount(), 0u);
    // Switched off before the flag is cleared, since the other order would leave a live spawner
    // free to send a new group during the 10 s wait.
    place.setActive(false);
    stats->spawnHouse = false;
    seconds(10);
    EXPECT_EQ(container->childCount(), 0u);
}

// A book waits unseen before it appears: its bar waits with it, in a fresh group and in a recycled one.
TEST_F(LibraryEnemies, ABooksBarShowsOnlyOnceTheBookHasAppeared) {
    // The second round asks for the same prefab after the first group was destroyed, which is what
    // makes it the recycled one.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "fresh" : "recycled");
        eng::Object* group = world->instantiate("Prefabs/Library Fire Pair", {0, 3.5f, 0});
        ASSERT_NE(group, nullptr);
        std::vector<game::EnemyBehaviour*> books;
        for (eng::Object* child : group->children())
            if (auto* b = child->get<game::EnemyBehaviour>()) books.push_back(b);
        ASSERT_EQ(books.size(), 2u);
        frames(1);
        // Both must end up true, or the equality below could hold for books that never appeared at
        // all.
        bool sawHidden = false, sawShown = false;
        for (int frame = 0; frame < 60 * 3; ++frame) {
            for (game::EnemyBehaviour* b : books) {
                eng::Object* bar = b->gameObject().findChild("Canvas");
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(bar->activeInHierarchy(), b->spawned) << "frame " << frame;
                (b->spawned ? sawShown : sawHidden) = true;
            }
            frames(1);
        }
        EXPECT_TRUE(sawHidden);
        EXPECT_TRUE(sawShown);
        world->destroy(*group);
        frames(1);
    }
}
