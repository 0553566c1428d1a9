#pragma once
// A sprite drawn in the world: an image from assets/sprites, sized in world units around a pivot,
// tinted, optionally flipped, sorted with the other drawables.

#include "engine/core/component.hpp"
#include "engine/render/drawable.hpp"

#include <string>

namespace eng {

class SpriteRenderer : public Cloneable<SpriteRenderer>, public Drawable {
public:
    std::string sprite;        // asset path below assets/, e.g. "sprites/coin.svg"; empty draws nothing
    Vec2 size{1, 1};           // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};    // 0,0 = bottom-left of the sprite
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void onEnable() override;
    void onDisable() override;
    void draw(RenderContext& ctx) override;
};

}  // namespace eng
