#pragma once
// The twenty skins as the game wears them: one override set for the bunny and one for each skinned
// power effect (the carrot and the radish missiles), by skin number; the skin page's icons in the same
// order. Skin 0 is the bunny's own look, so its entries are empty: the graphs play their own clips.

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animation_overrides.hpp"

#include <memory>
#include <string>
#include <vector>

namespace content {

using SkinSets = std::vector<std::shared_ptr<const eng::AnimationOverrides>>;

// The folder of a skin's pictures below assets/ ("sprites/skins/02_dragon_fire").
std::string skinFolder(int skin);
std::string skinIcon(int skin);

const SkinSets& characterSkins();

// The missiles' one-clip graphs and their skins.
enum class SkinnedEffect { CarrotMissile, RadishMissile };
std::shared_ptr<const eng::AnimationGraph> effectGraph(SkinnedEffect effect);
const SkinSets& effectSkins(SkinnedEffect effect);

}  // namespace content
