/*
 * Places each child whose name marks it as a light or dark offer in one of four cells in a row,
 * going by the name alone and again on each late update.
 */
#include "content/store/offer_slots.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string_view>

namespace content {

void OfferSlots::lateUpdate() {
    for (eng::Object* child : gameObject().children()) {
        auto* rt = child->get<eng::RectTransform>();
        if (!rt) continue;
        const std::string_view name = child->name;
        const bool dark = name.starts_with("Dark Offer ");
        if (!dark && !name.starts_with("Light Offer ")) continue;
        // Any last character other than 2 counts as the first offer; the prefix test above means
        // the name isn't empty.
        const int order = name.back() == '2' ? 1 : 0;
        // Cell centres from the middle: near the middle the first dark and second light offers.
        const float nearMiddle = cellSize.x * 0.5f + gap, farOut = cellSize.x * 1.5f + 2 * gap;
        // With the default cells 280 wide and gap of 40, the light offers sit at -500 and -180,
        // the dark ones at 180 and 500.
        const float x = dark ? (order == 0 ? nearMiddle : farOut) : -(order == 0 ? farOut : nearMiddle);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = cellSize;
        rt->setAnchoredPosition({x, 0});
    }
}

}  // namespace content
