/*
 * Turns a skin number into picture paths, and those paths into animation overrides for the bunny
 * and its two missiles. Every table is indexed by skin number or by SkinnedEffect, so the order of
 * entries is part of the contract. The clip name ties the halves together: effectGraph plays a
 * clip under that name, and the override sets replace the clip of the same name. Graphs and sets
 * are built on first use and then kept.
 */
#include "content/common/character_skins.hpp"

#include "content/common/character_animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "game/core/skins.hpp"

#include <array>

namespace content {

namespace {

// In the order of the skin page: the default, the five bought (1, 10, 15, 18, 19), the bosses' (2 to 6
// and 17), the rest open from the start. tools/gen_skins.py draws them.
constexpr std::array<const char*, game::skins::kSkinCount> kFolders = {
    "00_default", "01_top_hat",      "02_dragon_fire",    "03_bone",    "04_ice_golem",
    "05_plant",   "06_clockwork",    "07_angel",          "08_imp",     "09_snowman",
    "10_wizard",  "11_astral_traveler", "12_slime",       "13_alien",   "14_dark_assasin",
    "15_light_assasin", "16_fox",    "17_shadow_wizard",  "18_ice_cream", "19_mech"};

// `clip` names both the graph's state and its clip, and is also the key a skin's override is filed
// under.
struct Effect {
    const char* clip;
    const char* sprite;  // the default look, below assets/
    const char* file;    // a skin's own, in its folder
};

// Rows follow the order of SkinnedEffect, whose value is the index. A new effect needs a row here
// and a larger array in both effectGraph and effectSkins.
constexpr Effect kEffects[] = {
    {"Carrot Fly", "sprites/projectiles/carrot_missile.svg", "carrot_missile.svg"},
    {"Radish Fly", "sprites/projectiles/radish_missile.svg", "radish_missile.svg"},
};

const Effect& effectOf(SkinnedEffect e) { return kEffects[static_cast<int>(e)]; }

// A missile's flight: its picture with a faint wobble, so a skin's trail is seen to stream.
std::shared_ptr<const eng::AnimationClip> flight(const char* name, const std::string& sprite) {
    // The last scale key repeats the first, so the 0.3 s loop joins smoothly; halfway, the picture
    // is 4% longer and 6% flatter.
    return eng::ClipBuilder(name, 0.3f).loop()
        .sprites({{0, sprite}})
        .scale({{0, {1, 1, 1}}, {0.15f, {1.04f, 0.94f, 1}}, {0.3f, {1, 1, 1}}})
        .build();
}

// The loop starts at 1 and leaves slot 0 a null pointer, which stands for the default look. Skin 2
// with the carrot, for example, gets "sprites/skins/02_dragon_fire/carrot_missile.svg".
SkinSets makeEffectSkins(SkinnedEffect e) {
    const Effect& effect = effectOf(e);
    SkinSets sets(game::skins::kSkinCount);
    for (int skin = 1; skin < game::skins::kSkinCount; ++skin) {
        auto set = std::make_shared<eng::AnimationOverrides>(kFolders[static_cast<size_t>(skin)]);
        set->replace(effect.clip, flight(effect.clip, skinFolder(skin) + "/" + effect.file));
        sets[static_cast<size_t>(skin)] = std::move(set);
    }
    return sets;
}

}  // namespace

// The number goes through wornSkin before it indexes the table, so the folder belongs to the skin
// that returns, not necessarily to the number passed in.
std::string skinFolder(int skin) {
    return std::string("sprites/skins/") + kFolders[static_cast<size_t>(game::skins::wornSkin(skin))];
}

std::string skinIcon(int skin) { return skinFolder(skin) + "/icon.svg"; }

const SkinSets& characterSkins() {
    static const SkinSets sets = [] {
        SkinSets s(game::skins::kSkinCount);
        for (int skin = 1; skin < game::skins::kSkinCount; ++skin)
            s[static_cast<size_t>(skin)] = characterSkin(skinFolder(skin) + "/flap_up.svg", skinFolder(skin) + "/flap_down.svg",
                                                         kFolders[static_cast<size_t>(skin)]);
        return s;
    }();
    return sets;
}

// Uses the default pictures, which show whenever no override set is applied.
std::shared_ptr<const eng::AnimationGraph> effectGraph(SkinnedEffect e) {
    static const std::array<std::shared_ptr<const eng::AnimationGraph>, 2> graphs = [] {
        std::array<std::shared_ptr<const eng::AnimationGraph>, 2> g;
        for (int i = 0; i < 2; ++i) {
            const Effect& effect = kEffects[i];
            g[static_cast<size_t>(i)] = eng::GraphBuilder().state(effect.clip, flight(effect.clip, effect.sprite)).build();
        }
        return g;
    }();
    return graphs[static_cast<size_t>(e)];
}

// The first call builds the sets of both effects, whichever one is asked for.
const SkinSets& effectSkins(SkinnedEffect e) {
    static const std::array<SkinSets, 2> sets = {makeEffectSkins(SkinnedEffect::CarrotMissile),
                                                 makeEffectSkins(SkinnedEffect::RadishMissile)};
    return sets[static_cast<size_t>(e)];
}

}  // namespace content
