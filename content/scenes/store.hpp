#pragma once
// "Store", between stages: the next stage's card (its number or the boss crest, and the level's name),
// the coins held, two tabs over one frame (the character's stats with the heart and mana purchases, and
// the power shop with its two light and two dark offers and the detail panel over them), the boss reward
// after a boss stage, the coin offer, the store's volume settings, continue, and the main menu after a
// question.
//
// Paths scripts tap: "UI/Store/Continue", "UI/Store/Main Menu" (then "UI/Leave Question/Yes" or "No"),
// "UI/Store/Tabs/Powers Tab/Button", "UI/Store/Tabs/Upgrades Tab/Button",
// "UI/Store/Pages/Powers/Offers/Light Offer 1" (and 2, and "Dark Offer 1", "Dark Offer 2"),
// "UI/Store/Pages/Powers/Display/Buy", ".../Display/Back",
// "UI/Store/Pages/Upgrades/Health/Plus Health", "UI/Store/Pages/Upgrades/Mana/Light/Plus Mana" (and Dark),
// "UI/Store/Pages/Upgrades/Powers/Light Rarity/Power" (and Dark), "UI/Boss Reward/Collect",
// "UI/Store/Reward Offer" (then "UI/Reward Offer/Watch" or "Back", and "UI/Reward Collect/Collect"),
// "UI/Store/Settings" (then "UI/Settings Panel/Music Slider", "Sound Slider", "Close").

namespace eng {
class World;
}

namespace content {

void buildStore(eng::World& world);

}  // namespace content
