#pragma once
// Hit stop: a hit slows game time almost to a halt, then lets it climb back to normal.

#include "engine/core/component.hpp"

namespace game {

class DamageTime : public eng::Component {
public:
    float Speed = 0;           // how fast the time scale climbs back
    bool RestoreTime = false;  // climbing back to 1

    void TimeDamageStop(float ChangeTime, int RestoreSpeed, float Delay);

    void onStart() override;
    void update() override;

private:
    eng::Sequence StartTimeAgain(float delay);
};

}  // namespace game
