#include "content/ads/ad_settings.hpp"

#include "engine/ads/offline_ad_service.hpp"
#include "engine/ads/scripted_ad_service.hpp"

namespace content {

const AdSettings& adSettings() {
    static const AdSettings settings;
    return settings;
}

std::unique_ptr<eng::AdService> makeAdService(AdStandIn standIn) {
    // Every value but Offline falls through to the scripted service.
    if (standIn == AdStandIn::Offline) return std::make_unique<eng::OfflineAdService>();
    auto service = std::make_unique<eng::ScriptedAdService>();
    service->adapters = {{"stand-in", eng::AdapterState::Ready}};
    service->outcome = eng::ScriptedAdService::Outcome::Succeed;
    return service;
}

}  // namespace content
