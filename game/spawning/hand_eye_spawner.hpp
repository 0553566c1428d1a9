#pragma once
// Hands out the mage's floating hands and eyes one at a time: the first 4 s after it starts, each next
// one 3 to 6 s after the previous one has gone (the hand or eye calls StartEnemyTimer). One in four is
// an eye. Once the end house is out it schedules nothing more.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace game {

class ObjectPooler;

class HandEyeSpawner : public eng::Component {
public:
    float SpawnTime = 0;
    std::string HandEnemyTag = "MageHand";
    std::string EyeEnemyTag = "MageEye";
    eng::Ref<ObjectPooler> myObjectPooler;

    static constexpr float kFirstDelay = 4;
    static constexpr float kMinDelay = 3, kMaxDelay = 6;

    void StartEnemyTimer();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void link();
    void spawn();
    eng::Sequence SpawnAfter(float seconds);
};

}  // namespace game
