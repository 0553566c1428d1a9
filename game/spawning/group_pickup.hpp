#pragma once
// A coin or crystal inside a created pickup group: it sets the group spawner's count when it starts,
// lives 10 s, drifts right (or flies to the character once the magnet rune catches it) and vanishes
// with the "Coin" sound when the character touches it. Coin and Crystal differ in how near counts.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class GroupPickup : public eng::Component {
public:
    float speed = 5;
    int myTokenCount = 0;
    eng::Ref<eng::Object> PlayerTarget;

    static constexpr float kLifetime = 10;

    void onStart() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

protected:
    // Close enough for the magnet rune to pull it in.
    virtual bool withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const = 0;
    // Whether it still drifts in a scene without a character.
    virtual bool driftsAlone() const = 0;
};

}  // namespace game
