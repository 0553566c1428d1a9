#pragma once
// Whenever the store takes coins, a coin pops over the purse with the coin sound: the chime element's
// own animation plays the sound and sends it away again (StoreAudio).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace content {

class CoinsSpentChime : public eng::Component {
public:
    eng::Ref<eng::Object> chime;  // starts switched off

    void onStart() override;
    void update() override;

private:
    float lastCoins_ = 0;
};

}  // namespace content
