#pragma once
// The store's first heart upgrade, kept for older scenes: one heart for 50 coins a heart already held.
// It never charged the price, so no scene places it; the power shop's heart purchase took its place.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Text;
}

namespace game {

class UpgradesShop : public eng::Component {
public:
    static constexpr float kCostPerHeartHeld = 50;

    float heartCost = 0;
    eng::Ref<eng::Text> heartCostText;

    void update() override;
    void OnButtonClickHeart();
};

}  // namespace game
