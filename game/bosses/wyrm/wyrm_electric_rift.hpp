#pragma once
// The electric rift: a standing tear of lightning that lasts 7 s. While it stands the Wyrm's flag
// "Thunder" is set, so it raises no second one.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class WyrmElectricRift : public eng::Component {
public:
    static constexpr float kLifetime = 7;

    eng::Ref<eng::Animator> wyrmAnim;
    float timer = kLifetime;

    void DeactivateThunder();

    void onCreate() override;
    void update() override;
};

}  // namespace game
