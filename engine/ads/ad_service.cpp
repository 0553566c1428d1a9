/*
 * Carries ad answers from whatever thread they arrive on to the main thread. load() registers a
 * ticket before it asks, report() strikes the ticket off and queues the outcome, and deliver()
 * updates the ad and calls one handler. The queued work holds the shared block and looks there
 * first, so an answer for a destroyed ad does nothing.
 */
#include "engine/ads/ad_service.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace eng {

RewardedAd::RewardedAd(std::string unitId, std::shared_ptr<MainThreadQueue> queue)
    : unitId_(std::move(unitId)), queue_(std::move(queue)), shared_(std::make_shared<Shared>()) {}

RewardedAd::~RewardedAd() {
    std::lock_guard lock(shared_->mutex);
    shared_->alive = false;
    shared_->outstanding.clear();
}

void RewardedAd::load() {
    const LoadTicket ticket = nextTicket_++;
    {
        std::lock_guard lock(shared_->mutex);
        // Registered before the request, since an implementation may answer inside requestLoad().
        // The lock ends with this block because report() takes the same mutex.
        shared_->outstanding.push_back(ticket);
    }
    requestLoad(ticket);
}

void RewardedAd::report(LoadTicket ticket, bool loaded, std::string message) {
    std::lock_guard lock(shared_->mutex);
    auto it = std::find(shared_->outstanding.begin(), shared_->outstanding.end(), ticket);
    if (it == shared_->outstanding.end()) return;  // answered already, or the ad is gone
    shared_->outstanding.erase(it);
    queue_->post([shared = shared_, self = this, loaded, message = std::move(message)] {
        // Delivery and destruction both happen on the main thread, so this check cannot race.
        if (shared->alive) self->deliver(loaded, message);
    });
}

void RewardedAd::deliver(bool loaded, const std::string& message) {
    // A failed load doesn't take away an ad that an earlier load brought in.
    loaded_ = loaded_ || loaded;
    // The handler may destroy this ad: call a copy and touch nothing afterwards.
    if (loaded) {
        if (auto handler = onLoaded) handler();
    } else {
        if (auto handler = onFailedToLoad) handler(message);
    }
}

bool RewardedAd::show(std::function<void()> onReward) {
    if (!loaded_) {
        log::warn("rewarded ad " + unitId_ + " shown before it loaded");
        return false;
    }
    // Cleared before the request, so another show() needs another successful load.
    loaded_ = false;
    requestShow([queue = queue_, shared = shared_, onReward = std::move(onReward)] {
        queue->post([shared, onReward] {
            if (shared->alive && onReward) onReward();
        });
    });
    return true;
}

void AdService::answerInitialise(InitCallback done, const Tracked* owner, std::vector<AdapterStatus> adapters) {
    std::weak_ptr<LifeToken> token;
    if (owner) token = owner->lifeToken();
    queue_->post([done = std::move(done), token, hasOwner = owner != nullptr, adapters = std::move(adapters)] {
        // Tells a call without an owner from one whose owner has died: in both cases the token
        // locks to null.
        if (hasOwner) {
            auto t = token.lock();
            if (!t || !t->alive) return;
        }
        if (done) done(adapters);
    });
}

}  // namespace eng
