#pragma once
// The run items the run carries, by the hearts: the coin ticket and the portal boost for the whole level,
// the phoenix feather until a revival spends it.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Image;
}

namespace game {

class PowerUpsDisplay : public eng::Component {
public:
    eng::Ref<eng::Image> X2Ticket;
    eng::Ref<eng::Image> fenixFeather;
    eng::Ref<eng::Image> portalBoost;

    void onStart() override;
    void update() override;
};

}  // namespace game
