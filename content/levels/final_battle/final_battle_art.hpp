#pragma once
// What each of the Final Battle's pieces looks like: its sprite, size in world units and drawing
// order, kept in one table so the templates and the scene agree with the files in assets/.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <string_view>

namespace content::final_battle::art {

struct SpriteArt {
    const char* path;
    eng::Vec2 size;
    int order;
    eng::Vec2 pivot{0.5f, 0.5f};
};

// Back to front: portals behind their hands, the mages' bodies, their shots, the shield over the head.
inline constexpr SpriteArt kBluePortal{"sprites/final_battle/blue_portal.svg", {1.6f, 1.6f}, 8};
inline constexpr SpriteArt kBlueHand{"sprites/final_battle/blue_hand.svg", {1.2f, 1.0f}, 12};
inline constexpr SpriteArt kBlueMage{"sprites/final_battle/blue_mage.svg", {3.2f, 4.0f}, 10};
inline constexpr SpriteArt kBlueMageShadow{"sprites/final_battle/blue_mage_shadow.svg", {3.2f, 4.0f}, 11};
inline constexpr SpriteArt kMageMissile{"sprites/final_battle/mage_missile.svg", {0.75f, 0.5f}, 15};
inline constexpr SpriteArt kShadowHead{"sprites/final_battle/shadow_head.svg", {3.4f, 3.4f}, 10};
inline constexpr SpriteArt kShield{"sprites/final_battle/shadow_shield.svg", {4.6f, 4.6f}, 14};
inline constexpr SpriteArt kLaser{"sprites/final_battle/shadow_laser.svg", {22, 1.3f}, 13, {1, 0.5f}};
inline constexpr SpriteArt kShadowPortal{"sprites/final_battle/shadow_portal.svg", {1.5f, 1.5f}, 8};
inline constexpr SpriteArt kShadowHand{"sprites/final_battle/shadow_hand.svg", {1.2f, 1.0f}, 12};
inline constexpr SpriteArt kShadowMissile{"sprites/final_battle/shadow_missile.svg", {0.9f, 0.4f}, 15};
inline constexpr SpriteArt kToken{"sprites/final_battle/shadow_token.svg", {1.4f, 1.4f}, 16};
inline constexpr SpriteArt kArrow{"sprites/final_battle/shadow_arrow.svg", {1.2f, 0.45f}, 16};

inline constexpr std::string_view kMageMissileSound = "MageMissle";

inline eng::SpriteRenderer& sprite(eng::Object& o, const SpriteArt& a) {
    auto& s = o.add<eng::SpriteRenderer>();
    s.sprite = a.path;
    s.size = a.size;
    s.pivot = a.pivot;
    s.sortingOrder = a.order;
    return s;
}

}  // namespace content::final_battle::art
