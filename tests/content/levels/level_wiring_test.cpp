// What every level's generic build must link, checked over the whole level table: no required link of
// the character, the HUD or the stage controller is left empty, and each stage's enemies find the
// spawner that sent them.

#include "content/levels/level_table.hpp"
#include "engine/core/world.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_handle.hpp"
#include "game/player/mana_using_to_charging_anim_dark.hpp"
#include "game/player/mana_using_to_charging_anim_light.hpp"
#include "game/player/ui_manager.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using LevelWiring = testing_support::LevelWorld;

// Named links, so a failure says which one is empty.
struct Links {
    // Entries keep the order in which the links were recorded. The names are stored as bare
    // pointers, so whatever is passed in has to outlive this list, as string literals do.
    std::vector<std::pair<const char*, bool>> all;
    template <class Ref>
    void operator()(const char* name, const Ref& link) {
        // The explicit cast lets one template take raw pointers, engine references and plain bools
        // alike, and keeps only whether the link is set. The list therefore holds nothing that
        // could dangle when the next level is opened.
        all.emplace_back(name, static_cast<bool>(link));
    }
};

// Reads the character's fields without following them, so an empty link becomes a false entry
// instead of a crash. The comma operator chains several calls into one statement, evaluated from
// left to right.
Links characterLinks(const game::character& c) {
    Links l;
    l("rb", c.rb), l("mySpriteRenderer", c.mySpriteRenderer), l("animator", c.animator), l("mana", c.mana);
    l("CoinCounter", c.CoinCounter), l("CrystalCounter", c.CrystalCounter), l("CamRipple", c.CamRipple);
    l("DeathScreen", c.DeathScreen), l("LaserLight", c.LaserLight), l("LaserDark", c.LaserDark);
    l("StartLaserPos", c.StartLaserPos), l("StartVFXLight", c.StartVFXLight), l("EndVFXLight", c.EndVFXLight);
    l("StartVFXDark", c.StartVFXDark), l("EndVFXDark", c.EndVFXDark), l("FenixFeatherAnim", c.FenixFeatherAnim);
    l("RuneShield", c.RuneShield), l("ButtonDark", c.ButtonDark), l("ButtonLight", c.ButtonLight);
    l("isPoisonedEffect", c.isPoisonedEffect), l("kickObject", c.kickObject), l("MyUIManager", c.MyUIManager);
    l("shieldBreakAudio", c.shieldBreakAudio), l("LaserSFX", c.LaserSFX);
    l("DamageEffect", c.DamageEffect), l("BlockEffect", c.BlockEffect), l("riftEffect", c.riftEffect);
    l("HealEffect", c.HealEffect), l("PoisonDamageeffect", c.PoisonDamageeffect);
    // A container is not a link, so it is reduced to a bool first. One heart is enough to pass,
    // and the entries themselves are not looked at here.
    l("hearts", !c.hearts.empty());
    return l;
}

// Records each component before its fields. If a component is absent, its own name is reported as
// empty and its fields are skipped, since reading them would dereference null.
Links hudLinks(eng::World& world) {
    Links l;
    auto* mana = world.findComponent<game::ManaHandle>();
    auto* ui = world.findComponent<game::UIManager>();
    auto* lightDrop = world.findComponent<game::ManaUsingToChargingAnimLight>();
    auto* darkDrop = world.findComponent<game::ManaUsingToChargingAnimDark>();
    l("ManaHandle", mana), l("UIManager", ui), l("ManaUsingToChargingAnimLight", lightDrop);
    l("ManaUsingToChargingAnimDark", darkDrop);
    if (mana) {
        l("LightManaBar", mana->LightManaBar), l("DarkManaBar", mana->DarkManaBar), l("mana Cha", mana->Cha);
        l("LightManaQuantityDisplay", mana->LightManaQuantityDisplay);
        l("DarkManaQuantityDisplay", mana->DarkManaQuantityDisplay);
    }
    if (ui) {
        l("ManaTearLight", ui->ManaTearLight), l("ManaTearDark", ui->ManaTearDark), l("hudCanvasGroup", ui->hudCanvasGroup);
        l("SilenecedCanvas", ui->SilenecedCanvas), l("Chain1", ui->Chain1), l("Chain2", ui->Chain2);
        l("PosionDropUI", ui->PosionDropUI), l("ui Cha", ui->Cha);
    }
    // The comma keeps both calls under the one if. With a semicolon in its place the second call
    // would run unconditionally and dereference a null component.
    if (lightDrop) l("light drop animator", lightDrop->animator), l("light drop Cha", lightDrop->Cha);
    if (darkDrop) l("dark drop animator", darkDrop->animator), l("dark drop Cha", darkDrop->Cha);
    return l;
}

// Works as hudLinks does, for the two components that steer a stage: each is recorded first, and
// its fields are read only when it was found.
Links stageLinks(eng::World& world) {
    Links l;
    auto* manager = world.findComponent<game::GameManager>();
    auto* loader = world.findComponent<game::LevelLoaderGame>();
    l("GameManager", manager), l("LevelLoaderGame", loader);
    if (manager) {
        l("spawnerUp", manager->spawnerUp), l("SpawnerDown", manager->SpawnerDown);
        l("spawnerUpTwo", manager->spawnerUpTwo), l("spawnerDownTwo", manager->spawnerDownTwo);
        l("SpawnerMiddle", manager->SpawnerMiddle), l("BossContainer", manager->BossContainer);
        l("ProgressBar", manager->ProgressBar), l("PowerRarity", manager->PowerRarity), l("manager cha", manager->cha);
        l("ThePauseButton", manager->ThePauseButton), l("StartAnimationUi", manager->StartAnimationUi);
        l("MusicSlider", manager->MusicSlider), l("SoundSlider", manager->SoundSlider);
        // A standing fight (the final battle) creates no boss at a boss stage.
        l("bossName", !manager->bossName.empty() || manager->FinalBoss);
    }
    if (loader) {
        l("loadingScreen", loader->loadingScreen), l("LoadingSlider", loader->LoadingSlider);
        l("EndLevelAnimation", loader->EndLevelAnimation), l("EnemySpawner1", loader->EnemySpawner1);
        l("EnemySpawner2", loader->EnemySpawner2), l("EnemySpawner3", loader->EnemySpawner3);
        l("EnemySpawner4", loader->EnemySpawner4), l("EnemySpawnerHand", loader->EnemySpawnerHand);
        l("Background", loader->Background), l("EndlessHosue", loader->EndlessHosue), l("loader cha", loader->cha);
        l("character", loader->character), l("TimerSlider", loader->TimerSlider);
        l("backgroundLoopScript", loader->backgroundLoopScript);
    }
    return l;
}

}  // namespace

// Opens the first stage of every table entry and merges the three link lists into one check. Empty
// links are reported with EXPECT, so one run names all of them for a level.
TEST_F(LevelWiring, EveryLevelLinksEveryRequiredFieldOfTheCharacterTheHudAndTheStage) {
    for (const content::LevelContent& level : content::levelTable()) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        openLevel(level.level, 1);
        // Looked up again after each openLevel, because the character belongs to the level just
        // opened. A missing one ends the whole test, later levels included, as characterLinks
        // needs a real object.
        auto* cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
        for (const Links& links : {characterLinks(*cha), hudLinks(*world), stageLinks(*world)})
            for (const auto& [name, linked] : links.all) EXPECT_TRUE(linked) << name << " is empty";
    }
}

// Runs on the first level only, once for each of its timed stages, and compares three things for
// every enemy: the half it flies in, the spawner it linked to and the object it hangs under.
TEST_F(LevelWiring, EachTimedStagesEnemiesFindTheSpawnerThatSentThem) {
    for (int stage : {1, 2}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        openLevel(1, stage);
        std::vector<game::EnemyBehaviour*> enemies;
        // The predicate refills the vector on each poll, so afterwards it holds what the last poll
        // found. Two enemies end the wait early; if the time runs out with just one, the test goes
        // on with that one.
        run(30, [&] {
            enemies = world->findComponents<game::EnemyBehaviour>();
            return enemies.size() >= 2;
        });
        ASSERT_FALSE(enemies.empty()) << "no enemy came";
        // An enemy that arrives during these frames is not in the vector, so none is examined
        // before it has had its own start.
        frames(2);  // they look for their spawner as they start
        for (game::EnemyBehaviour* e : enemies) {
            // The sign of the height picks the expected spawner: y = 2 expects kSpawnerUp, while y
            // = -2, or exactly 0, expects kSpawnerDown.
            const bool up = e->gameObject().position().y > 0;
            game::EnemySpawner* spawner = e->enemySpawner.get();
            // Has to be fatal, because the checks below dereference the spawner.
            ASSERT_NE(spawner, nullptr) << e->gameObject().name;
            EXPECT_TRUE(spawner->gameObject().activeInHierarchy());
            EXPECT_EQ(spawner->gameObject().name, up ? game::tags::kSpawnerUp : game::tags::kSpawnerDown);
            // The name alone only shows that the link suits the enemy's half. Parentage ties it to
            // the very object the enemy was placed under, so another spawner of the same name
            // would fail here.
            EXPECT_TRUE(e->gameObject().isChildOf(spawner->gameObject())) << "sent by another spawner";
        }
    }
}
