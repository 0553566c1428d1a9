// The advertising layer: one answer per load, delivered on the main thread in the frame loop,
// the offline and scripted services, and answers for ads or owners that are gone.

#include "engine/ads/ad_system.hpp"
#include "engine/ads/offline_ad_service.hpp"
#include "engine/ads/scripted_ad_service.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace eng;

namespace {

constexpr const char* kUnitId = "reward-unit-under-test";

// An ad with counting handlers, as a reward offer would hold it.
struct WatchedAd {
    std::unique_ptr<RewardedAd> ad;
    int loaded = 0, failed = 0;
    std::string message;
    std::vector<std::thread::id> threads;

    // The handlers capture this object's address, so it has to stay where it was built for as long
    // as its ad can answer.
    explicit WatchedAd(AdService& service) : ad(service.createRewardedAd(kUnitId)) {
        ad->onLoaded = [this] {
            ++loaded;
            threads.push_back(std::this_thread::get_id());
        };
        ad->onFailedToLoad = [this](const std::string& m) {
            ++failed;
            message = m;
            threads.push_back(std::this_thread::get_id());
        };
    }
    int answers() const { return loaded + failed; }
};

// A world whose advertising system runs on the given kind of service. The world owns the system
// and the system takes over the service, so the pointer kept here is valid only while the scene
// lives. Tests declare the scene before the ads, which are therefore destroyed first.
template <class Service>
struct AdScene {
    AdScene() {
        auto owned = std::make_unique<Service>();
        // Taken before the move, after which the unique pointer is empty.
        service = owned.get();
        world.emplaceSystem<AdSystem>(std::move(owned));
    }
    void run(int frames = 1) {
        // Answers are handed out as part of a world frame, so nothing arrives in these tests until
        // this is called.
        for (int i = 0; i < frames; ++i) world.frame(0.02);
    }
    World world;
    Service* service = nullptr;
};

}  // namespace

TEST(AdLoading, OfflineEveryLoadFailsOnceWithAMessageInTheNextFrame) {
    AdScene<OfflineAdService> scene;
    WatchedAd watched(*scene.service);
    EXPECT_EQ(watched.ad->unitId(), kUnitId);
    watched.ad->load();
    EXPECT_EQ(watched.answers(), 0);  // never inside the call that asked
    scene.run();
    EXPECT_EQ(watched.failed, 1);
    EXPECT_EQ(watched.message, OfflineAdService::kNoNetwork);
    // Five further frames would bring out a repeated or late answer.
    scene.run(5);
    EXPECT_EQ(watched.answers(), 1);
    EXPECT_FALSE(watched.ad->isLoaded());
    // A refused show returns false and must also leave its reward callback alone.
    EXPECT_FALSE(watched.ad->show([] { FAIL() << "nothing to show offline"; }));
}

TEST(AdLoading, ScriptedOutcomesOneAnswerPerLoad) {
    using Outcome = ScriptedAdService::Outcome;
    struct Case {
        const char* name;
        std::deque<Outcome> script;
        bool fromWorker;
        bool twice;
        int loaded, failed;
    };
    // The cases cross the outcome with the answering thread and with a doubled answer. In each of
    // them exactly one of the two expected counts is 1.
    const Case cases[] = {
        {"succeed", {Outcome::Succeed}, false, false, 1, 0},
        {"fail", {Outcome::Fail}, false, false, 0, 1},
        {"succeed from a worker thread", {Outcome::Succeed}, true, false, 1, 0},
        {"fail from a worker thread", {Outcome::Fail}, true, false, 0, 1},
        {"an SDK answering twice is heard once", {Outcome::Fail}, false, true, 0, 1},
        {"twice, from a worker thread", {Outcome::Succeed}, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene<ScriptedAdService> scene;
        scene.service->upcoming = c.script;
        scene.service->answerFromWorkerThread = c.fromWorker;
        scene.service->answerTwice = c.twice;
        WatchedAd watched(*scene.service);
        watched.ad->load();
        // Holds for the worker cases too: an answer produced on another thread still waits for the
        // frame.
        EXPECT_EQ(watched.answers(), 0);
        // More than one frame, so that the second of two answers would have time to show up.
        scene.run(3);
        EXPECT_EQ(watched.loaded, c.loaded);
        EXPECT_EQ(watched.failed, c.failed);
        EXPECT_EQ(watched.ad->isLoaded(), c.loaded == 1);
        // The handlers noted the thread they ran on, which must be the one running the test even
        // when the answer was made elsewhere.
        for (std::thread::id t : watched.threads) EXPECT_EQ(t, std::this_thread::get_id());
    }
}

TEST(AdLoading, EveryLoadGetsItsOwnAnswerEvenWhenTheyOverlap) {
    AdScene<ScriptedAdService> scene;
    // One outcome for each of the two loads. Both are asked for before any frame runs, so one
    // frame has to deliver two separate answers to the same ad.
    scene.service->upcoming = {ScriptedAdService::Outcome::Fail, ScriptedAdService::Outcome::Succeed};
    WatchedAd watched(*scene.service);
    watched.ad->load();
    watched.ad->load();
    scene.run();
    EXPECT_EQ(watched.failed, 1);
    EXPECT_EQ(watched.loaded, 1);
    EXPECT_EQ(scene.service->loadsRequested, 2);
}

TEST(AdLoading, AHandlerMayReplaceItsOwnAdAndRetriesRunOnePerFrame) {
    // The reward offer's retry: on failure a fresh ad is made (destroying the old one inside its handler).
    AdScene<OfflineAdService> scene;
    std::unique_ptr<RewardedAd> ad;
    int attempts = 0, failures = 0;
    std::function<void()> request = [&] {
        ++attempts;
        // On a retry this assignment destroys the previous ad while that ad's own failure handler
        // is still running.
        ad = scene.service->createRewardedAd(kUnitId);
        ad->onFailedToLoad = [&](const std::string&) {
            ++failures;
            // The request comes last because it destroys the ad that holds this handler. Failures
            // 1, 2 and 3 each ask again and the fourth does not, which gives 1 + 3 = 4 attempts.
            if (failures <= 3) request();
        };
        ad->load();
    };
    request();
    for (int frame = 1; frame <= 4; ++frame) {
        scene.run();
        // A load made inside a handler is answered in the following frame. If it were answered in
        // the same one, the first frame would already show all four failures.
        EXPECT_EQ(failures, frame);
    }
    scene.run(3);
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(failures, 4);
}

TEST(AdLoading, AnswersForAnAdThatIsGoneAreDropped) {
    AdScene<ScriptedAdService> scene;
    {
        WatchedAd watched(*scene.service);
        watched.ad->onLoaded = [] { FAIL() << "the ad was destroyed"; };
        watched.ad->load();
        // The answer is already queued while the ad still exists, so the ad is destroyed between
        // the answer being made and being delivered.
        EXPECT_EQ(scene.service->pendingAnswers(), 1u);
    }
    scene.run();
    // The orphaned answer is taken off the queue without calling a handler, so it does not linger
    // for later frames.
    EXPECT_EQ(scene.service->pendingAnswers(), 0u);
}

TEST(AdShowing, ALoadedAdShowsOnceAndTheRewardArrivesOnTheMainThread) {
    AdScene<ScriptedAdService> scene;
    scene.service->answerFromWorkerThread = true;
    WatchedAd watched(*scene.service);
    EXPECT_FALSE(watched.ad->show([] {}));  // not loaded yet
    watched.ad->load();
    scene.run();
    ASSERT_TRUE(watched.ad->isLoaded());
    int rewards = 0;
    std::thread::id rewardThread;
    EXPECT_TRUE(watched.ad->show([&] {
        ++rewards;
        rewardThread = std::this_thread::get_id();
    }));
    // As with loading, the reward comes in a frame and not from within show.
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(watched.ad->isLoaded());
    // Showing used up the loaded ad, so a second show is refused. Had its callback run, the count
    // below would be 2.
    EXPECT_FALSE(watched.ad->show([&] { ++rewards; }));
    scene.run();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(rewardThread, std::this_thread::get_id());
    // Three calls to show were made, but only the accepted one counts as a request.
    EXPECT_EQ(scene.service->showsRequested, 1);
}

TEST(AdInitialisation, AdapterStatesArriveInTheFrameWhileTheOwnerLives) {
    AdScene<ScriptedAdService> scene;
    scene.service->adapters = {{"first", AdapterState::Ready}, {"second", AdapterState::NotReady}};
    std::vector<AdapterStatus> seen;
    Object& owner = scene.world.create("AdManager");
    // The owner passed as the second argument ties the callback to that object's lifetime.
    scene.service->initialise([&](const std::vector<AdapterStatus>& a) { seen = a; }, &owner);
    EXPECT_TRUE(seen.empty());
    scene.run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].adapterName, "first");
    EXPECT_EQ(seen[0].state, AdapterState::Ready);
    EXPECT_EQ(seen[1].state, AdapterState::NotReady);

    // The owner is gone before the answer comes: nobody is called back.
    auto leaving = std::make_unique<Tracked>();
    scene.service->initialise([](const std::vector<AdapterStatus>&) { FAIL() << "owner destroyed"; }, leaving.get());
    // Destroyed before any frame has run, so the answer comes due with no owner left.
    leaving.reset();
    scene.run(2);
    // Both calls reached the service, although only the first was answered.
    EXPECT_EQ(scene.service->initialisations, 2);
}

TEST(AdSystemSetUp, WithoutAServiceTheOfflineOneIsUsed) {
    World world;
    auto& ads = world.emplaceSystem<AdSystem>(nullptr);
    WatchedAd watched(ads.service());
    watched.ad->load();
    world.frame(0.02);
    // One failure in the very next frame is how the offline service behaves, which shows that it
    // took the place of the null one.
    EXPECT_EQ(watched.failed, 1);
}
