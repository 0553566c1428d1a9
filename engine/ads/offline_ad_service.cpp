/*
 * Answers each load with a failure and initialisation with the adapter list given at construction,
 * both through the queue.
 */
#include "engine/ads/offline_ad_service.hpp"

namespace eng {

namespace {
class OfflineRewardedAd : public RewardedAd {
public:
    OfflineRewardedAd(const std::string& unitId, std::shared_ptr<MainThreadQueue> queue)
        : RewardedAd(unitId, std::move(queue)) {}

protected:
    // Reported while load() is still running, yet the handler waits for the queue's next delivery,
    // as with an answer from the network.
    void requestLoad(LoadTicket ticket) override { reportFailed(ticket, OfflineAdService::kNoNetwork); }
    void requestShow(std::function<void()>) override {}  // never loaded, so never reached
};
}  // namespace

void OfflineAdService::initialise(InitCallback done, const Tracked* owner) {
    answerInitialise(std::move(done), owner, adapters_);
}

std::unique_ptr<RewardedAd> OfflineAdService::createRewardedAd(const std::string& unitId) {
    return std::make_unique<OfflineRewardedAd>(unitId, queue());
}

}  // namespace eng
