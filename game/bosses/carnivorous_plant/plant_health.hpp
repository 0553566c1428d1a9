#pragma once
// The carnivorous plant's two heads are one life: each physics step the healthier head comes down to
// the other's, so a blow to either shows on both bars and both wilt together.
//
// Authoring: on the object both heads hang from, linked to the two heads' EnemyHealth.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class EnemyHealth;

class PlantHealth : public eng::Component {
public:
    eng::Ref<EnemyHealth> healthTop, healthBot;

    void fixedUpdate() override;
};

}  // namespace game
