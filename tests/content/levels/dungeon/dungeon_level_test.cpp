// The Dungeon as the game builds it: what stands in each stage besides the spawners' herds, where it
// shows on the screen, how it leaves at the stage's end, and the mage goblin's fight set up from the
// real pools.

#include "content/levels/dungeon/dungeon_entry.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/bosses/mage_goblin/mage_goblin.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/goblins/shaman_goblin.hpp"
#include "game/enemies/goblins/troll_goblin.hpp"
#include "game/enemies/rays/mover_rays.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/game/screen_boxes.hpp"

#include <gtest/gtest.h>

using testing_support::LevelWorld;

namespace {

class Dungeon : public LevelWorld {
protected:
    std::vector<game::ShamanGoblin*> shamans() { return world->findComponents<game::ShamanGoblin>(true); }
    std::vector<game::MoverRays*> carriers() { return world->findComponents<game::MoverRays>(true); }
};

struct StandingCase {
    int stage;
    size_t shamans, carriers;
};

}  // namespace

TEST_F(Dungeon, AShamanStandsInEachWorldThroughBothTimedStagesAndTheRayCarriersInTheSecond) {
    for (const StandingCase& c : {StandingCase{1, 2, 0}, StandingCase{2, 2, 2}, StandingCase{3, 0, 0}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        openLevel(2, c.stage);
        const auto found = shamans();
        EXPECT_EQ(found.size(), c.shamans);
        EXPECT_EQ(carriers().size(), c.carriers);
        int above = 0, below = 0;
        for (game::ShamanGoblin* s : found) {
            (s->gameObject().position().y > 0 ? above : below) += 1;
            // In a holder of its own, outside every spawner: the stage's end switches those off.
            eng::Object* holder = s->gameObject().parent();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->childCount(), 1u);
            for (eng::Object* up = holder->parent(); up; up = up->parent())
                EXPECT_EQ(up->name.find("Enemy Spawner"), std::string::npos) << up->name;
        }
        EXPECT_EQ(above, below);
    }
}

// Below the line the camera shows the normal world's floor at the top of the screen, where the counters
// and the pause button are: neither world's shaman, its money bag nor what it summons may hide under a
// piece of the HUD from either world's view.
TEST_F(Dungeon, TheShamansAndTheirSummonsStayClearOfTheHudFromEitherWorldsView) {
    openLevel(2, 1);
    run(5);  // both shamans have come and called their first summons
    eng::Object* cameraObject = world->find("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->get<eng::Camera>();
    auto* views = world->findComponent<game::MoveCamera>();
    ASSERT_TRUE(camera && views);
    std::vector<eng::Rect> hud;
    for (const char* piece : {"UI/HUD/Coins", "UI/HUD/Crystals", "UI/Pause Interface/Pause Button", "UI/HUD/Stage Timer",
                              "UI/HUD/ManaBar/Light Mana", "UI/HUD/ManaBar/Dark Mana", "UI/HUD/Heart1"}) {
        eng::Object* o = world->findByPath(piece);
        ASSERT_NE(o, nullptr) << piece;
        hud.push_back(o->get<eng::RectTransform>()->screenRect());
    }
    size_t summons = 0;
    for (game::ShamanGoblin* s : shamans()) {
        ASSERT_TRUE(s->isPresent);
        ASSERT_TRUE(s->summonContainer);
        summons += s->summonContainer->childCount();
    }
    EXPECT_GT(summons, 0u);
    for (size_t view = 0; view < views->views.size(); ++view) {
        views->gameObject().setPosition(views->views[view]);
        for (game::ShamanGoblin* s : shamans())
            for (const eng::Rect& box : testing_support::screenBoxes(*camera, s->gameObject()))
                for (const eng::Rect& piece : hud)
                    EXPECT_FALSE(testing_support::overlap(box, piece))
                        << "view " << view << ": a picture of the shaman at y " << s->gameObject().position().y
                        << " at (" << box.x << ", " << box.y << ") under a HUD piece at (" << piece.x << ", " << piece.y << ")";
    }
}

TEST_F(Dungeon, AtTheStageEndTheShamansLeaveWithTheirHoldersAndTheCarriersSlideOut) {
    openLevel(2, 2);
    run(6);  // the shamans are present, the upper carrier has come in
    for (game::ShamanGoblin* s : shamans()) EXPECT_TRUE(s->isPresent || s->spawnTime > 0);
    state().spawnHouse = true;
    run(1.5);
    EXPECT_TRUE(shamans().empty());
    for (game::MoverRays* m : carriers()) {
        ASSERT_TRUE(m->myAnimator);
        EXPECT_FALSE(m->myAnimator->isInState("Firing"));
    }
}

TEST_F(Dungeon, TheMageGoblinTakesBothTrollsOnceThePoolIsFilled) {
    openLevel(2, 3);
    auto* mage = world->findComponent<game::MageGoblin>();
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(mage->troll1Object && mage->troll2Object);
    EXPECT_NE(mage->troll1Object.get(), mage->troll2Object.get());
    EXPECT_FALSE(mage->troll1Object->activeSelf());
    EXPECT_FALSE(mage->troll2Object->activeSelf());
    auto* pooler = game::ObjectPooler::Instance.get();
    ASSERT_NE(pooler, nullptr);
    EXPECT_GE(pooler->copies("TrollGoblin").size(), 2u);
    // His first summoning brings them in, one in each world.
    mage->invokeTime = 0;
    mage->attackTime = 0;
    run(2, [&] { return mage->troll1Cs && mage->troll1Cs->Alive; });
    ASSERT_TRUE(mage->troll1Cs->Alive && mage->troll2Cs->Alive);
    EXPECT_GT(mage->troll1Cs->gameObject().position().y, 0);
    EXPECT_LT(mage->troll2Cs->gameObject().position().y, 0);
}
