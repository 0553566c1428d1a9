#pragma once
// The two mana bars on the HUD object tagged "ManaBar". Payment is crosswise: a light cast (normal
// world) is paid from the dark bar by the dark power's mana, a dark cast from the light bar by the light
// power's mana. Each bar refills only in the other bar's world, and neither while a beam is held.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class character;

class ManaHandle : public eng::Component {
public:
    eng::Ref<eng::Slider> DarkManaBar, LightManaBar;
    float DarkMana = 30, LightMana = 30;  // capacities
    float DarkManaUsed = 0;   // taken from the dark bar per light tap cast, or per second of a light hold
    float LightManaUsed = 0;  // taken from the light bar per dark tap cast, or per second of a dark hold
    float DarkManaRegen = 3, LightManaRegen = 3;  // per second of game time
    float CurrentDarkMana = 30, CurrentLightMana = 30;
    eng::Ref<character> Cha;
    eng::Ref<eng::Text> LightManaQuantityDisplay, DarkManaQuantityDisplay;

    void ReduceDarkMana();
    void ReduceLightMana();
    void ReduceDarkManaHold();
    void ReduceLightManaHold();
    void RequiredDarkMana(float used) { DarkManaUsed = used; }
    void RequiredLightMana(float used) { LightManaUsed = used; }

    void onStart() override;
    void update() override;

private:
    void spend(float& current, eng::Slider* bar, float amount);
    // The refill of one bar: from what its slider shows toward the capacity, never past it.
    float refilled(float current, float capacity, float regen) const;
    void showQuantities();
};

}  // namespace game
