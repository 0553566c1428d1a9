#pragma once
// Puts the advertising layer in the frame: its answers are delivered at the start of each frame,
// with the input events, so components see them in that frame's update.
//
//   world.emplaceSystem<eng::AdSystem>(std::make_unique<eng::OfflineAdService>());
//   if (auto* ads = world().system<eng::AdSystem>()) ads->service().initialise(...);

#include "engine/ads/ad_service.hpp"
#include "engine/ads/offline_ad_service.hpp"
#include "engine/core/world.hpp"

#include <memory>

namespace eng {

class AdSystem : public System {
public:
    // No service given: the offline one.
    explicit AdSystem(std::unique_ptr<AdService> service)
        : service_(service ? std::move(service) : std::make_unique<OfflineAdService>()) {}
    AdService& service() { return *service_; }
    void input(World&) override { service_->deliverPending(); }

private:
    std::unique_ptr<AdService> service_;
};

}  // namespace eng
