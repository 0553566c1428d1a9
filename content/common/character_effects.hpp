#pragma once
// What the character shows when it is hit, when its shield blocks a shot, as it leaves a rift, when
// it heals and when poison costs it a heart: short effects that remove themselves. Each recycles its
// copies, since a stage shows them again and again.

namespace eng {
struct Template;
}

namespace content {

struct CharacterEffects {
    const eng::Template& damage;  // its particles take the tint of the damage (poison green, rune blue)
    const eng::Template& block;
    const eng::Template& rift;
    const eng::Template& heal;    // made on the character and carried along with it
    const eng::Template& poison;
};

const CharacterEffects& characterEffects();

}  // namespace content
