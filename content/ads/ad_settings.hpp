#pragma once
// The reward offers' settings: the rewarded ad unit, and beside it the advertising layer that stands in
// for an SDK. The game ships with no SDK, so by default every load succeeds and nothing is ever shown;
// the offline stand-in behaves as a phone without network (every load fails), for trying the offers'
// failure path (`--test-option ads-offline`).

#include "engine/ads/ad_service.hpp"

#include <memory>
#include <string>

namespace content {

enum class AdStandIn { EveryLoadSucceeds, Offline };

struct AdSettings {
    std::string RewardedAD_ID = "starhollow-reward-offer";
    AdStandIn standIn = AdStandIn::EveryLoadSucceeds;
};

// The settings the game is built with.
const AdSettings& adSettings();

std::unique_ptr<eng::AdService> makeAdService(AdStandIn standIn);

}  // namespace content
