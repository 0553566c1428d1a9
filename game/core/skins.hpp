#pragma once
// The skins by number, as the skin page shows them and as saves keep them: the character's override
// sets, every skinned effect's sets and the page's icons all use the same index.

namespace game::skins {

inline constexpr int kSkinCount = 20;
inline constexpr int kDefaultSkin = 0;

// The skin a saved id stands for: the save is outside input, and an id past the table would index
// past every override set and icon, so it is worn and shown as the default skin.
inline constexpr int wornSkin(int savedId) { return savedId >= 0 && savedId < kSkinCount ? savedId : kDefaultSkin; }

}  // namespace game::skins
