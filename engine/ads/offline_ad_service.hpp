#pragma once
// The advertising layer of a device without network: initialisation completes with its adapters
// not ready, and every load fails with a message. What the game ships with while no SDK is wired in.

#include "engine/ads/ad_service.hpp"

namespace eng {

class OfflineAdService : public AdService {
public:
    static constexpr const char* kNoNetwork = "Network error: no connection to the ad server";

    explicit OfflineAdService(std::vector<AdapterStatus> adapters = {{"offline", AdapterState::NotReady}})
        : adapters_(std::move(adapters)) {}

    void initialise(InitCallback done, const Tracked* owner = nullptr) override;
    std::unique_ptr<RewardedAd> createRewardedAd(const std::string& unitId) override;

private:
    std::vector<AdapterStatus> adapters_;
};

}  // namespace eng
