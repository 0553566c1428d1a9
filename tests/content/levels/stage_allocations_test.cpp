// Every level's timed stages, its boss and the final battle's two phases, once their pools are filled
// and their enemies are coming, keep off the heap: pools hand out, shots fly, enemy groups and pickup
// groups come back as recycled copies, the HUD updates, and the checkpoints write both save files at
// every frame of their percent. A count, not a timing.

#include "support/game/game_world.hpp"

#include "engine/core/storage_files.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "game/bosses/common/boss.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/state/game_stats.hpp"
#include "support/allocation_counter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using testing_support::WholeGame;

namespace {

bool madeARoot(const std::vector<eng::Object*>& before, const std::vector<eng::Object*>& after) {
    return std::any_of(after.begin(), after.end(),
                       [&](eng::Object* o) { return std::find(before.begin(), before.end(), o) == before.end(); });
}

// Rise and sink in a steady rhythm while tapping the light power, for that many seconds from `from`.
std::string castingRhythm(int seconds, double from = 0) {
    std::string text;
    for (int i = 0; i < seconds; ++i) {
        text += std::to_string(from + i * 1.0) + " hold 0.45\n";
        text += std::to_string(from + i * 1.0 + 0.5) + " tap UI/HUD/PowersHud/Power/Power Light\n";
    }
    return text;
}

struct PlayCount {
    size_t framesPlayed = 0;
    size_t framesSaving = 0, framesMakingObjects = 0, allocations = 0, framesAllocating = 0, savingFramesAllocating = 0;
    size_t fileSystemCalls = 0;  // by the frame's own thread: a checkpoint hands its bytes to the writer
    bool enemiesCame = false;  // waves come and go: between two there may be no enemy at all
    bool shotsFlew = false;    // the character's missiles, at some frame
};

class StageAllocations : public WholeGame {
protected:
    // Plays on for that many frames, counting the heap allocations of each one and the frames that saved;
    // it stops before a frame once `over` says the fight is won (the credits that follow are a new scene).
    PlayCount countAllocations(int frames, const std::function<bool()>& over = {});
};

}  // namespace

PlayCount StageAllocations::countAllocations(int frames, const std::function<bool()>& over) {
    PlayCount counted;
    auto locate = content::controlLocator(*world);
    std::vector<eng::Object*> rootsBefore;
    rootsBefore.reserve(4096);
    for (int frame = 0; frame < frames && !(over && over()); ++frame) {
        ++counted.framesPlayed;
        script->play(world->clock().realTime() + kFrame, world->input(), locate);
        rootsBefore.assign(world->roots().begin(), world->roots().end());
        const size_t objectsBefore = world->objectCount();
        const size_t writesBefore = storage->writesAsked();
        const size_t callsBefore = eng::storage_files::callsOnThisThread();
        testing_support::AllocationCounter allocations;
        world->frame(kFrame);
        const size_t allocated = allocations.count();
        counted.fileSystemCalls += eng::storage_files::callsOnThisThread() - callsBefore;
        // Groups come under their spawner, pickup groups at the root.
        if (world->objectCount() > objectsBefore || madeARoot(rootsBefore, world->roots()))
            ++counted.framesMakingObjects;
        if (!counted.enemiesCame && world->findWithTag("Enemy")) counted.enemiesCame = true;
        if (!counted.shotsFlew && world->findWithTag("character proyectile")) counted.shotsFlew = true;
        const bool saved = storage->writesAsked() != writesBefore;
        if (saved) ++counted.framesSaving;
        counted.allocations += allocated;
        if (allocated != 0) {
            ++counted.framesAllocating;
            if (saved) ++counted.savingFramesAllocating;
        }
    }
    return counted;
}

namespace {

struct BusyStage {
    int level, stage;
    const char* name;
    bool secondPhase = false;  // the final battle past its blue mage: the Shadow Mage, its hands and tokens
};

std::string caseName(const ::testing::TestParamInfo<BusyStage>& info) { return info.param.name; }

class EveryStageAllocations : public StageAllocations, public ::testing::WithParamInterface<BusyStage> {};

const BusyStage kBusyStages[] = {
    {1, 1, "LibraryStage1"},
    {1, 2, "LibraryStage2"},
    {1, 3, "Wyrm"},
    {2, 1, "DungeonStage1"},
    {2, 2, "DungeonStage2"},
    {2, 3, "MageGoblin"},
    {3, 1, "FrozenRoomStage1"},
    {3, 2, "FrozenRoomStage2"},
    {3, 3, "Yeti"},
    {4, 1, "InnerJungleStage1"},
    {4, 2, "InnerJungleStage2"},
    {4, 3, "CarnivorousPlant"},
    {5, 1, "SteampunkStage1"},
    {5, 2, "SteampunkStage2"},
    {5, 3, "Griffin"},
    {6, 1, "FinalBattleBlueMage"},
    {6, 1, "FinalBattleShadowMage", true},
};

}  // namespace

TEST_P(EveryStageAllocations, BusyFramesAllocateNothing) {
    const BusyStage& busy = GetParam();
    const bool boss = busy.stage == game::stages::kBossStage || busy.level == game::stages::kLevelCount;
    game::GameStats& s = state();
    s.LevelIndicator = busy.level;
    s.LevelCount = busy.stage;
    ASSERT_TRUE(world->scenes().loadNow(game::scenes::levelScene(busy.level)));
    play(castingRhythm(120));
    run(20.0);  // the flight in, the first waves, every pool used once
    if (busy.secondPhase) {
        auto* blue = world->findComponent<game::BlueMage>();
        ASSERT_TRUE(blue && blue->BlueMageHealth);
        blue->BlueMageHealth->health = 0;  // the first phase ends: the Shadow Mage, its hands and tokens come
        run(20.0);
        ASSERT_NE(world->findComponent<game::ShadowMage>(), nullptr);
    }

    // Handing out a copy of every pool, shots and pickups alike, allocates nothing once each copy has been
    // out before (a coin group's first hand-outs grow its list of children as it takes its coins in).
    game::ObjectPooler* pooler = game::ObjectPooler::Instance.get();
    ASSERT_NE(pooler, nullptr);
    const eng::Vec3 ahead = world->find("Character")->position() + eng::Vec3{6, 0, 0};
    auto handOutEveryPool = [&] {
        size_t handedOut = 0;
        for (const auto& p : pooler->pools)
            if (pooler->hasPool(p.tag) && pooler->SpawnFromPool(p.tag, ahead, {}, p.Parent)) ++handedOut;
        return handedOut;
    };
    for (int i = 0; i < 200; ++i) handOutEveryPool();
    {
        testing_support::AllocationCounter handOuts;
        const size_t handedOut = handOutEveryPool();
        EXPECT_EQ(handOuts.count(), 0u);
        EXPECT_GE(handedOut, 7u);
    }
    run(1.0);  // that burst of shots and pickups plays out

    // 25 s of a timed stage, past its checkpoints at half and three quarters; 40 s of a boss, whose
    // attacks come into play long after it was made.
    // The last boss is beaten within that time: its frames are counted until it falls.
    std::function<bool()> beaten;
    if (busy.level == game::stages::kLevelCount)
        beaten = [this] {
            const auto* shadow = world->findComponent<game::ShadowMage>();
            return shadow && shadow->ShadowMageHealth && shadow->ShadowMageHealth->health <= 0;
        };
    const PlayCount counted = countAllocations(boss ? 2400 : 1500, beaten);
    EXPECT_EQ(counted.allocations, 0u) << "in " << counted.framesAllocating << " frames, "
                                       << counted.savingFramesAllocating << " of them saving";
    EXPECT_EQ(counted.fileSystemCalls, 0u) << "the checkpoints' saves are written off the frame";
    // And it was busy: enemies came, missiles and shots were in flight; a timed stage's groups came back
    // and its checkpoints saved, and a boss is still fighting.
    EXPECT_TRUE(counted.enemiesCame);
    EXPECT_TRUE(counted.shotsFlew);
    if (!boss) {
        EXPECT_GT(counted.framesMakingObjects, 3u);
        EXPECT_GT(counted.framesSaving, 0u);
    } else if (busy.level < game::stages::kLevelCount) {
        EXPECT_NE(world->findComponent<game::Boss>(), nullptr) << "still fighting";
    } else {
        EXPECT_GT(counted.framesPlayed, 600u) << "the final battle fought on for ten seconds at least";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, EveryStageAllocations, ::testing::ValuesIn(kBusyStages), caseName);

TEST_F(StageAllocations, APausedStageAndItsResumeAllocateNothing) {
    // Frames under the pause menu, with the music playing and the HUD drawn, and the busy frames after
    // it: a stage that stands still is no excuse for the heap, nor is starting again.
    content::ensureGameState(*world, *services);
    ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
    play(castingRhythm(30));
    run(20.0);
    play(std::to_string(world->clock().realTime() + kFrame) + " tap UI/Pause Interface/Pause Button\n");
    run(0.2);
    ASSERT_EQ(world->clock().timeScale, 0);
    const PlayCount paused = countAllocations(300);
    EXPECT_EQ(paused.allocations, 0u) << "in " << paused.framesAllocating << " paused frames";
    EXPECT_EQ(paused.framesSaving, 0u) << "a paused stage takes no checkpoint";

    const double now = world->clock().realTime();
    play(std::to_string(now + kFrame) + " tap UI/Pause Interface/Pause Menu/Resume\n" + castingRhythm(10, now + 0.5));
    run(1.0);
    ASSERT_EQ(world->clock().timeScale, 1);
    const PlayCount resumed = countAllocations(600);
    EXPECT_EQ(resumed.allocations, 0u) << "in " << resumed.framesAllocating << " frames after the resume";
}
