// The reward offers over the ad layer: what the offer button and the status light do for each way
// loading can go, that one loaded ad pays once, and that the death screen's way back shows nothing.

#include "engine/ads/ad_system.hpp"
#include "engine/ads/scripted_ad_service.hpp"
#include "engine/core/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/state/save_json.hpp"
#include "state/state_fixture.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Outcome = eng::ScriptedAdService::Outcome;
// Sixty frames make one second, so the frame counts in the tests are times: 30 frames are half a
// second.
constexpr double kFrame = 1.0 / 60.0;

// Exact comparison of the floats, so a light that is merely close to the expected colour fails.
bool sameColor(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A store, a main menu and a level, each with an offer as the real scenes wire it (the level's with
// no UI links at all), over a scripted ad layer.
class AdOffer : public statetest::StateFixture {
protected:
    eng::ScriptedAdService* ads = nullptr;
    game::AdManager* manager = nullptr;
    eng::Button* button = nullptr;
    eng::Object* panel = nullptr;
    eng::Image* light = nullptr;
    game::GameStats* stats = nullptr;

    // Registers the scenes without loading one, so a test can still set up the ad script and the
    // stats before the manager exists.
    void SetUp() override {
        StateFixture::SetUp();
        auto service = std::make_unique<eng::ScriptedAdService>();
        // The pointer is taken before the move hands the service to the ad system, which owns it
        // from then on.
        ads = service.get();
        world->emplaceSystem<eng::AdSystem>(std::move(service));
        stats = &createState();
        // The stats object outlives each scene change, so the coins and the pointer held here stay
        // good when a test loads a second scene.
        world->keepAcrossScenes(stats->gameObject());
        world->scenes().add(1, "Main Menu", [this](eng::World& w) { buildOffer(w); });
        world->scenes().add(2, "Level 1 (Library)", [this](eng::World& w) {
            eng::Object& o = w.create("LevelLoader");
            auto& loader = o.add<game::LevelLoaderGame>();
            loader.transitiontime = 0.5f;
            manager = &w.create("AdManager").add<game::AdManager>();
            manager->levelLoaderGame = &loader;
        });
        world->scenes().add(8, "Store", [this](eng::World& w) { buildOffer(w); });
    }

    // Runs again on each load of the store or the menu, so manager, button, panel and light refer
    // to the scene loaded last.
    void buildOffer(eng::World& w) {
        manager = &w.create("AdManager").add<game::AdManager>();
        manager->RewardCoins = 150;
        manager->RewardCrystals = 5;
        manager->RewardedAD_ID = "unit-under-test";
        button = &w.create("Watch").add<eng::Button>();
        panel = &w.create("Reward");
        // Hidden at first, so that seeing it active later proves the press on the offer showed it.
        panel->setActive(false);
        light = &w.create("Light").add<eng::Image>();
        manager->AdButton = button;
        manager->rewardColect = panel;
        manager->AdLoadedImage = light;
    }

    void open(const char* scene) {
        world->scenes().loadNow(scene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame(kFrame);
    }
    // Reads the file again at each call, so a check sees what is on disk at that moment and not an
    // earlier copy.
    std::optional<game::SaveRecord> savedFile() { return game::readSaveJson(readFile("player.text")).record; }
};

// The answers in script are used up first and afterwards serves each later load. Three scripted
// failures followed by Succeed therefore make loads 4: three failed attempts and the one that
// works.
struct LoadCase {
    const char* name;
    std::deque<Outcome> script;
    Outcome afterwards;
    bool fromWorker;
    int loads;
    bool usable;
};

class AdOfferLoading : public AdOffer, public ::testing::WithParamInterface<LoadCase> {};

const LoadCase kLoadCases[] = {
    // A phone offline: the first load and three retries, then the offer gives up for the visit.
    {"OfflineGivesUpAfterFourAttempts", {}, Outcome::Fail, false, 4, false},
    {"OfflineAnsweredFromAWorkerThread", {}, Outcome::Fail, true, 4, false},
    {"TheLastRetryLoads", {Outcome::Fail, Outcome::Fail, Outcome::Fail}, Outcome::Succeed, false, 4, true},
    {"OneFailureThenLoaded", {Outcome::Fail}, Outcome::Succeed, false, 2, true},
    {"LoadedAtOnce", {}, Outcome::Succeed, false, 1, true},
};

TEST_P(AdOfferLoading, TheButtonFollowsTheLoadAndTheLightTellsHowItWent) {
    const LoadCase& c = GetParam();
    // The script has to be in place before the scene loads, because the manager asks for its first
    // ad without further prompting.
    ads->upcoming = c.script;
    ads->outcome = c.afterwards;
    ads->answerFromWorkerThread = c.fromWorker;
    testing_support::LogCapture log;
    world->scenes().loadNow("Store");
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // Checked on each frame and not only at the end, so an offer that lights up briefly
        // between two retries is caught.
        if (!c.usable) {
            ASSERT_FALSE(button->interactable) << "frame " << i;
        }
    }
    EXPECT_EQ(ads->initialisations, 1);
    EXPECT_EQ(ads->loadsRequested, c.loads);
    EXPECT_EQ(ads->lastUnitId, "unit-under-test");
    EXPECT_EQ(ads->showsRequested, 0);
    EXPECT_EQ(button->interactable, c.usable);
    EXPECT_EQ(manager->failedToLoad(), !c.usable);
    EXPECT_TRUE(sameColor(light->color, c.usable ? game::AdManager::kLoadedLight : game::AdManager::kFailedLight));
    if (c.usable) {
        // A success clears the retry count, even in the case that needed all three retries to get
        // there.
        EXPECT_EQ(manager->loadRetries(), 0);
    }
    EXPECT_TRUE(log.contains("Adapter: scripted is initialized."));
}

// The case's own name becomes the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Loads, AdOfferLoading, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives the ad layer one ready and one unready adapter and expects a log line for each, so one
// adapter's state does not hide the other's.
TEST_F(AdOffer, ANotReadyAdapterIsLogged) {
    ads->adapters = {{"first", eng::AdapterState::Ready}, {"second", eng::AdapterState::NotReady}};
    testing_support::LogCapture log;
    open("Store");
    frames(2);
    EXPECT_TRUE(log.contains("Adapter: first is initialized."));
    EXPECT_TRUE(log.contains("Adapter: second not ready."));
}

// The member pointers let one test body serve both currencies: paid picks the field in the live
// stats, saved the matching field in the save file.
struct CollectCase {
    const char* scene;
    std::function<void(game::AdManager&)> collect;
    float game::GameStats::*paid;
    float game::SaveRecord::*saved;
    float reward;
};

class AdOfferCollect : public AdOffer, public ::testing::WithParamInterface<CollectCase> {};

// Traced for the store: 40 coins become 190 with the first collect, stay 190 through the second
// tap, and reach 340 after the next visit. Crystals go 3, 8, 13 in the same way.
TEST_P(AdOfferCollect, OneLoadedAdPaysOnceAndSavesAndTheOfferIsOffUntilTheNextLoad) {
    const CollectCase& c = GetParam();
    stats->coins = 40;
    stats->crystals = 3;
    open(c.scene);
    frames(2);
    ASSERT_TRUE(button->interactable);
    // Read after the scene has loaded, so the sums below measure the collecting alone.
    const float before = (*stats).*c.paid;

    button->onClick.invoke();
    EXPECT_TRUE(panel->activeSelf()) << "pressing the offer shows the reward panel at once";
    EXPECT_EQ(ads->showsRequested, 0) << "no advertisement is ever shown";
    c.collect(*manager);
    EXPECT_EQ((*stats).*c.paid, before + c.reward);
    ASSERT_TRUE(savedFile().has_value());
    EXPECT_EQ((*savedFile()).*c.saved, before + c.reward) << "collecting saves at once";

    c.collect(*manager);  // a second tap before the panel hides
    // Half a second for a late payment or an unasked reload to show itself; the load count below
    // must still be 1.
    frames(30);
    EXPECT_EQ((*stats).*c.paid, before + c.reward);
    EXPECT_EQ((*savedFile()).*c.saved, before + c.reward);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(ads->loadsRequested, 1);

    // The next visit loads a fresh ad, which pays again.
    open(c.scene);
    frames(2);
    ASSERT_TRUE(button->interactable);
    c.collect(*manager);
    // Twice the reward and not three times: the two visits paid once each and the extra tap added
    // nothing.
    EXPECT_EQ((*stats).*c.paid, before + 2 * c.reward);
}

const CollectCase kCollectCases[] = {
    {"Store", [](game::AdManager& m) { m.rewardPlayerCoins(); }, &game::GameStats::coins, &game::SaveRecord::Coins, 150},
    {"Main Menu", [](game::AdManager& m) { m.RewardPlayerCrystals(); }, &game::GameStats::crystals,
     &game::SaveRecord::Crystals, 5},
};

// Test names cannot contain the space in "Main Menu", hence the separate names. The std::string
// makes this a comparison of text, where two plain literals would compare addresses.
INSTANTIATE_TEST_SUITE_P(Rewards, AdOfferCollect, ::testing::ValuesIn(kCollectCases), [](const auto& info) {
    return std::string(info.param.scene == std::string("Store") ? "StoreCoins" : "MainMenuCrystals");
});

// The save file must be absent as well as the coins unchanged: a refused collect may not write
// anything.
TEST_F(AdOffer, CollectingWithNoAdLoadedPaysNothing) {
    ads->outcome = Outcome::Fail;
    stats->coins = 40;
    open("Store");
    frames(10);
    manager->rewardPlayerCoins();
    EXPECT_EQ(stats->coins, 40);
    EXPECT_FALSE(fileExists("player.text"));
}

TEST_F(AdOffer, TheDeathScreenGoesStraightToTheMainMenu) {
    // Set beforehand so that the last check shows the way back cleared it, and not that it was
    // false all along.
    stats->RunInProgress = true;
    open("Level 1 (Library)");
    frames(5);
    EXPECT_EQ(ads->initialisations, 1) << "the level starts the ad layer";
    EXPECT_EQ(ads->loadsRequested, 0) << "and asks for no ad";
    manager->PlayInterstitialAD();
    // Stops as soon as the menu is active and gives up after 300 frames, five seconds, so a
    // transition that never ends fails the test instead of hanging it.
    for (int i = 0; i < 5 * 60 && !world->scenes().isActive("Main Menu"); ++i) frames(1);
    EXPECT_TRUE(world->scenes().isActive("Main Menu"));
    EXPECT_EQ(ads->showsRequested, 0);
    EXPECT_FALSE(stats->RunInProgress) << "the run ended with the death";
}

TEST_F(AdOffer, AnOfferWithNoLinksAndNoStageControllerCarriesOn) {
    // Only the manager is created: no button, panel, light or level loader, so each link it might
    // use is unset.
    world->scenes().add(9, "Bare", [this](eng::World& w) { manager = &w.create("AdManager").add<game::AdManager>(); });
    testing_support::LogCapture log;
    open("Bare");
    frames(3);
    manager->rewardPlayerCoins();
    // With no loader to leave through, the call is expected to log the fact and stay in the scene,
    // which the checks below confirm a few frames later.
    manager->BackToMainMenuIntersticial();
    frames(3);
    EXPECT_TRUE(world->scenes().isActive("Bare"));
    EXPECT_TRUE(log.containsSubstring("no stage controller"));
}

}  // namespace
