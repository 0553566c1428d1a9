#pragma once
// The portal a shadow hand reaches through (a child of the hand): it opens at its first activation
// with its sound; its clip flips the hand's sprite as the hand comes through and as it goes back.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class ShadowMageHand;

class ShadowHandPortal : public eng::Cloneable<ShadowHandPortal> {
public:
    eng::Ref<eng::Animator> PortalAnimator;
    eng::Ref<ShadowMageHand> ShadowHand;

    void SpawnDespawnHandTime();
    void ActivatePortal();

    void onCreate() override;
    void onStart() override;
};

}  // namespace game
