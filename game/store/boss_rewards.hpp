#pragma once
// The reward of the boss just beaten, offered once in the store after a boss stage. Its labels show the
// amounts it pays.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Text;
}

namespace game {

class BossRewards : public eng::Component {
public:
    eng::Ref<eng::Object> BossRewardsObject;
    eng::Ref<eng::Text> CoinRewardDisplay;
    eng::Ref<eng::Text> CrystalRewardDisplay;
    // The first level's reward; the other levels' come from the table in the source.
    int BossCoinReward = 0;
    int BossCrystalReward = 0;

    void onStart() override;
    // Pays once per boss: a second tap before the panel hides pays nothing.
    void Collect();
};

}  // namespace game
