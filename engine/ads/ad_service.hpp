#pragma once
// The advertising layer the reward offers talk to. Every answer (initialised, loaded, failed to load,
// reward earned) is delivered on the main thread, in the frame loop (see AdSystem), never inside the
// call that asked for it.
//
//   ads.initialise([](const std::vector<AdapterStatus>& adapters) { ... }, this);
//   ad = ads.createRewardedAd(unitIdSetting);
//   ad->onLoaded = [this] { ... };
//   ad->onFailedToLoad = [this](const std::string& message) { ... };
//   ad->load();   // exactly one of the two handlers follows, in a later frame

#include "engine/ads/main_thread_queue.hpp"
#include "engine/core/ref.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    std::string adapterName;
    AdapterState state = AdapterState::NotReady;
};

class RewardedAd {
public:
    virtual ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;

    const std::string& unitId() const { return unitId_; }
    // Asks for an ad. Exactly one of onLoaded / onFailedToLoad follows for each call. A handler may
    // destroy this ad (to ask for a fresh one).
    void load();
    bool isLoaded() const { return loaded_; }
    // Shows a loaded ad; onReward follows on the main thread once it is earned. An ad shows once.
    // Without a loaded ad nothing happens and the result is false.
    bool show(std::function<void()> onReward);

protected:
    using LoadTicket = uint64_t;
    RewardedAd(std::string unitId, std::shared_ptr<MainThreadQueue> queue);

    virtual void requestLoad(LoadTicket ticket) = 0;
    // Calls `earned` (from any thread) when the player has watched enough to be rewarded.
    virtual void requestShow(std::function<void()> earned) = 0;
    // The outcome of a load, from any thread. The first report of a ticket counts; later ones are dropped.
    void reportLoaded(LoadTicket ticket) { report(ticket, true, {}); }
    void reportFailed(LoadTicket ticket, std::string message) { report(ticket, false, std::move(message)); }

private:
    // Outlives the ad while answers for it are queued, so a late answer finds it gone instead of freed.
    struct Shared {
        std::mutex mutex;
        bool alive = true;
        std::vector<LoadTicket> outstanding;
    };
    void report(LoadTicket ticket, bool loaded, std::string message);
    void deliver(bool loaded, const std::string& message);

    std::string unitId_;
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<Shared> shared_;
    LoadTicket nextTicket_ = 1;
    bool loaded_ = false;
};

class AdService {
public:
    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;

    AdService() : queue_(std::make_shared<MainThreadQueue>()) {}
    virtual ~AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // `done` gets the state of every mediation adapter; with an owner, only while the owner lives.
    virtual void initialise(InitCallback done, const Tracked* owner = nullptr) = 0;
    // The unit id is the game's setting; the service knows none of its own.
    virtual std::unique_ptr<RewardedAd> createRewardedAd(const std::string& unitId) = 0;

    // Runs the answers that have arrived. Main thread only; the AdSystem calls it every frame.
    size_t deliverPending() { return queue_->deliver(); }
    size_t pendingAnswers() const { return queue_->pending(); }

protected:
    const std::shared_ptr<MainThreadQueue>& queue() const { return queue_; }
    // Queues the initialisation answer, dropped if the owner is gone by then.
    void answerInitialise(InitCallback done, const Tracked* owner, std::vector<AdapterStatus> adapters);

private:
    std::shared_ptr<MainThreadQueue> queue_;
};

}  // namespace eng
