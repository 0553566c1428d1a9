#pragma once
// Seats the store's offers under their side's title: "Light Offer 1" and "2" in the two left cells,
// "Dark Offer 1" and "2" in the two right ones, whatever order and number the draws made (a side may
// have one offer or none).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace content {

class OfferSlots : public eng::Component {
public:
    eng::Vec2 cellSize{280, 420};
    float gap = 40;  // between the cells of a side; the sides are two gaps apart

    void lateUpdate() override;
};

}  // namespace content
