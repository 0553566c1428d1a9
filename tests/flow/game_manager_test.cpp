/*
 * Builds a small level around a GameManager and checks what it does to the scene for each stage,
 * to game time, to the volumes and to the rarity tint. SetUp prepares the state, a silent audio
 * system and the boss template; load() then writes the stage, creates the objects, wires them to
 * the manager and runs the first frame. Tests change single fields through load's `author`
 * callback, which runs before the build ends. After that they drive the world frame by frame and
 * read the results from the objects, the mixer or the save file.
 */
#include "game/flow/game_manager.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/player/character.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_json.hpp"
#include "state/state_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

const eng::Template kShot{"Shot", [](eng::Object&) {}};
const eng::Template kBoss{"Wyrm", [](eng::Object& root) { root.tag = "Enemy"; }};

struct Level : statetest::StateFixture {
    game::GameStats* stats = nullptr;
    game::GameManager* manager = nullptr;
    game::ObjectPooler* pooler = nullptr;
    game::character* cha = nullptr;
    eng::AudioSystem* audio = nullptr;
    eng::Object* spawner[5] = {};  // up, down, up two, down two, middle
    eng::Object* bossContainer = nullptr;
    eng::Object* progressBar = nullptr;

    void SetUp() override {
        StateFixture::SetUp();
        stats = &createState();
        audio = &world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
        // The last part of this path is the bossName that load() gives the manager, and stage 3
        // expects the container's child under that same name.
        world->templates().add("Prefabs/Wyrm", kBoss);
        world->frame(kFrame);
    }

    // The scene as a level authors it; `author` sets the manager's fields before it comes alive.
    void load(int stage, const std::function<void(game::GameManager&)>& author = {}) {
        // The stage must be in the state before the build ends, because the manager's layout and
        // the pool filter both depend on it in the first frames.
        stats->LevelCount = stage;
        world->beginBuild();
        cha = &world->create("Character").add<game::character>();
        cha->setEnabled(false);  // only its world flag is read here
        const char* names[5] = {"Enemy Spawner (Up)", "Enemy Spawner (Down)", "Up Two", "Down Two", "Middle"};
        for (int i = 0; i < 5; ++i) spawner[i] = &world->create(names[i]);
        bossContainer = &world->create("Boss Container");
        // A position away from the origin shows that the boss is placed at its container: the
        // layout test expects it at x = 30.
        bossContainer->setPosition({30, 0, 0});
        progressBar = &world->create("Progress Bar");
        manager = &world->create("GameManager").add<game::GameManager>();
        manager->spawnerUp = spawner[0];
        manager->SpawnerDown = spawner[1];
        manager->spawnerUpTwo = spawner[2];
        manager->spawnerDownTwo = spawner[3];
        manager->SpawnerMiddle = spawner[4];
        manager->BossContainer = bossContainer;
        manager->ProgressBar = progressBar;
        manager->bossName = "Wyrm";
        manager->cha = cha;
        if (author) author(*manager);
        pooler = &world->create("ObjectPooler").add<game::ObjectPooler>();
        game::ObjectPooler::pool stageTwoOnly;
        stageTwoOnly.tag = "StageTwoShot";
        stageTwoOnly.prefab = &kShot;
        stageTwoOnly.size = 2;
        // This pool belongs to stage 2 alone, so a load of stage 1 must drop it and a load of
        // stage 2 must fill it with two copies.
        stageTwoOnly.allLevels = false;
        stageTwoOnly.LevelID = 2;
        pooler->pools = {stageTwoOnly};
        world->endBuild();
        world->frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a quotient just under a whole number loses
    // none: 4.9 s is 294 frames.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world->frame(kFrame);
    }
};

}  // namespace

TEST_F(Level, StageLayoutSpawnersAndBoss) {
    struct Case {
        int stage;
        bool on[5];
        bool boss;
    };
    const Case cases[] = {{1, {true, true, false, false, false}, false},
                          {2, {false, false, true, true, true}, false},
                          {3, {false, false, false, false, false}, true}};
    for (const Case& c : cases) {
        // Each case needs a fresh world and state. The world that the test framework's own SetUp
        // call made is thrown away too, before the first case.
        world.reset();
        SetUp();
        load(c.stage);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(spawner[i]->activeSelf(), c.on[i]) << "stage " << c.stage << " #" << i;
        EXPECT_EQ(bossContainer->activeSelf(), c.boss);
        EXPECT_EQ(progressBar->activeSelf(), !c.boss);
        // The count is asserted because child(0) is read next, which needs a child to be there.
        ASSERT_EQ(bossContainer->childCount(), c.boss ? 1u : 0u);
        if (c.boss) {
            EXPECT_EQ(bossContainer->child(0)->name, "Wyrm");
            EXPECT_EQ(bossContainer->child(0)->position(), (eng::Vec3{30, 0, 0}));
        }
    }
}

TEST_F(Level, FinalBattleFirstStageLeavesTheSpawnersAsAuthored) {
    // This pattern differs from the layout of every stage in the test above, so a manager that
    // applied one of them would be noticed. Stage 1, for example, would turn on the second spawner
    // and turn off the third and fifth.
    bool authored[5] = {true, false, true, false, true};
    load(1, [&](game::GameManager& m) {
        m.FinalBoss = true;
        for (int i = 0; i < 5; ++i) spawner[i]->setActive(authored[i]);
    });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(spawner[i]->activeSelf(), authored[i]) << "#" << i;
    EXPECT_FALSE(progressBar->activeSelf());
    EXPECT_EQ(bossContainer->childCount(), 0u);
}

// The order matters because a filter that ran after the fill would leave stage 2 shots in a stage
// 1 level. Stage 2 is loaded as well, to show that the pool is kept where it belongs.
TEST_F(Level, PoolFilterRunsBeforeTheFill) {
    load(1);
    EXPECT_FALSE(pooler->hasPool("StageTwoShot"));
    world.reset();
    SetUp();
    load(2);
    EXPECT_EQ(pooler->copies("StageTwoShot").size(), 2u);
}

TEST_F(Level, PauseHoldsGameTimeAtZeroUntilResumed) {
    load(1);
    manager->PauseButton();
    EXPECT_TRUE(game::GameManager::GameIsPaused);
    world->clock().timeScale = 1;  // another component tries to restart time
    // The pause is enforced again during the frame, so the 1 written from outside is back at 0
    // when the frame ends.
    world->frame(kFrame);
    EXPECT_EQ(world->clock().timeScale, 0);
    manager->ResumeButton();
    // Time restarts with a frame after the resume; the scale is read only once that frame has run.
    world->frame(kFrame);
    EXPECT_EQ(world->clock().timeScale, 1);
    EXPECT_FALSE(game::GameManager::GameIsPaused);
}

TEST_F(Level, PauseButtonWorksAfterFiveRealSecondsAndStartAnimationsGoAfterFiveGameSeconds) {
    eng::Button* pause = nullptr;
    eng::Object* startAnimation = nullptr;
    load(1, [&](game::GameManager& m) {
        // Objects made in the callback are part of the same build, so the manager already has its
        // button and animation when it comes alive.
        pause = &world->create("Pause Button").add<eng::Button>();
        startAnimation = &world->create("Start Animation");
        m.ThePauseButton = pause;
        m.StartAnimation = startAnimation;
    });
    EXPECT_FALSE(pause->interactable);
    world->clock().timeScale = 0;
    game::GameManager::GameIsPaused = true;  // a pause does not hold back the button's real-time wait
    // With the frame that load() ran this is about 4.92 s of real time, just short of five; the
    // next 0.2 s passes the limit.
    seconds(4.9);
    EXPECT_FALSE(pause->interactable);
    seconds(0.2);
    EXPECT_TRUE(pause->interactable);
    EXPECT_NE(world->find("Start Animation"), nullptr) << "game time stood still";
    manager->ResumeButton();
    // Almost no game time has gone by until now, so the animation's five game seconds have to pass
    // after the resume before it is destroyed.
    seconds(5.1);
    EXPECT_EQ(world->find("Start Animation"), nullptr);
}

TEST_F(Level, VolumesFromTheSaveAndSlidersSave) {
    stats->MusicVolume = 0.5f;
    stats->AudioVolume = 1.0f;
    eng::Slider* music = nullptr;
    load(1, [&](game::GameManager& m) {
        music = &world->create("Music Slider").add<eng::Slider>();
        m.MusicSlider = music;
    });
    float db = 0;
    ASSERT_TRUE(audio->mixer().getFloat("MusicVolume", db));
    // The mixer works in decibels, 20 * log10(volume): 0.5 gives -6.0206, 1.0 gives 0 and 0.25
    // gives -12.0412.
    EXPECT_NEAR(db, -6.0206f, 1e-3);
    ASSERT_TRUE(audio->mixer().getFloat("SoundVolume", db));
    EXPECT_NEAR(db, 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(music->value(), 0.5f);

    manager->SetSoundVolume(0.25f);
    ASSERT_TRUE(audio->mixer().getFloat("SoundVolume", db));
    EXPECT_NEAR(db, -12.0412f, 1e-3);
    EXPECT_FLOAT_EQ(stats->AudioVolume, 0.25f);
    // The file is read back from disk to show that moving a slider also saves, without a separate
    // call to SaveStats.
    auto saved = game::readSaveJson(readFile("player.text")).record;
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->AudioVolume, 0.25f);
}

TEST_F(Level, PowerRarityTintFollowsTheWorld) {
    auto light = std::make_unique<game::Power>();
    light->rarityColor = eng::Color{1, 0.8f, 0.2f, 1};
    auto dark = std::make_unique<game::Power>();
    dark->rarityColor = eng::Color{0.5f, 0.2f, 1, 1};
    stats->powerLight = light.get();
    stats->powerDark = dark.get();
    eng::Image* rarity = nullptr;
    load(1, [&](game::GameManager& m) {
        rarity = &world->create("Rarity").add<eng::Image>();
        m.PowerRarity = rarity;
    });
    EXPECT_EQ(rarity->color, light->rarityColor);
    // The character's flag selects the power: the light one's colour while it is false, the dark
    // one's once it is true, taken up on the next frame.
    cha->top = true;
    world->frame(kFrame);
    EXPECT_EQ(rarity->color, dark->rarityColor);
    // Both powers are owned by this test and die with it, so the state must not keep pointing at
    // them.
    stats->powerLight = stats->powerDark = nullptr;
}
