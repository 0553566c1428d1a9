// A busy stage of the Library, once its pools are filled and its enemies are coming, keeps off the heap:
// pools hand out, shots fly, enemy groups and pickup groups come back as recycled copies, the HUD
// updates, and the checkpoints write both save files at every frame of their percent. A count, not a timing.

#include "support/game/game_world.hpp"

#include "engine/core/storage_files.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"
#include "support/allocation_counter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
    size_t framesSaving = 0, framesMakingObjects = 0, allocations = 0, framesAllocating = 0, savingFramesAllocating = 0;
    size_t fileSystemCalls = 0;  // by the frame's own thread: a checkpoint hands its bytes to the writer
    bool enemiesCame = false;  // waves come and go: between two there may be no enemy at all
    bool missilesFlew = false;  // a carrot that strikes is gone: at any one frame none may be out
};

class StageAllocations : public WholeGame {
protected:
    // Plays on for that many frames, counting the heap allocations of each one and the frames that saved.
    PlayCount countAllocations(int frames);
};

}  // namespace

PlayCount StageAllocations::countAllocations(int frames) {
    PlayCount counted;
    auto locate = content::controlLocator(*world);
    std::vector<eng::Object*> rootsBefore;
    rootsBefore.reserve(4096);
    for (int frame = 0; frame < frames; ++frame) {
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
        if (!counted.missilesFlew && world->findWithTag("character proyectile")) counted.missilesFlew = true;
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

TEST_F(StageAllocations, BusyLibraryStageFramesAllocateNothing) {
    content::ensureGameState(*world, *services);
    ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
    play(castingRhythm(60));
    run(20.0);  // the flight in, the first waves, every pool used once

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
    testing_support::AllocationCounter handOuts;
    const size_t handedOut = handOutEveryPool();
    EXPECT_EQ(handOuts.count(), 0u);
    EXPECT_GE(handedOut, 7u);
    run(1.0);  // that burst of shots and pickups plays out

    // 25 s of play, past the checkpoints at half and three quarters of the stage.
    const PlayCount counted = countAllocations(1500);
    EXPECT_EQ(counted.allocations, 0u) << "in " << counted.framesAllocating << " frames, "
                                       << counted.savingFramesAllocating << " of them saving";
    EXPECT_EQ(counted.fileSystemCalls, 0u) << "the checkpoints' saves are written off the frame";
    // And it was busy: groups came back, the checkpoints saved, missiles and shots were in flight.
    EXPECT_GT(counted.framesMakingObjects, 3u);
    EXPECT_GT(counted.framesSaving, 0u);
    EXPECT_TRUE(counted.enemiesCame);
    EXPECT_TRUE(counted.missilesFlew);
}

TEST_F(StageAllocations, TheWyrmStageFramesAllocateNothing) {
    // The boss stage: the Wyrm changes element, breathes, opens portals and shoots from its pools,
    // and its attacks come into play long after it was made.
    content::ensureGameState(*world, *services);
    game::GameStats::stats->LevelIndicator = 1;
    game::GameStats::stats->LevelCount = 3;
    ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
    play(castingRhythm(80));
    run(20.0);
    ASSERT_NE(world->findComponent<game::BossWyrm>(), nullptr);
    const PlayCount counted = countAllocations(2400);
    EXPECT_EQ(counted.allocations, 0u) << "in " << counted.framesAllocating << " frames, "
                                       << counted.savingFramesAllocating << " of them saving";
    EXPECT_NE(world->findComponent<game::BossWyrm>(), nullptr) << "still fighting";
}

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
