#pragma once
// The portal a blue hand reaches through (a child of the hand). It opens at its first activation; its
// clip calls SpawnDespawnHandTime when the hand comes through or goes back; "Spawn" set again closes it,
// and once closed it stays closed however often the mage sets it.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class BlueHandFollow;
class BlueHandRandom;

class SpawnHand : public eng::Component {
public:
    eng::Ref<eng::Animator> PortalAnimator;
    eng::Ref<BlueHandFollow> HandFollow;
    eng::Ref<BlueHandRandom> HandRandom;

    void SpawnDespawnHandTime();
    void PortalAnimatorSetTrigger();

    void onCreate() override;
    void onStart() override;
};

}  // namespace game
