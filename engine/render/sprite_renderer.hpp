#pragma once
// A sprite drawn in the world: an image from assets/sprites, sized in world units around a pivot,
// tinted, optionally flipped, sorted with the other drawables. It can be cut: shown only inside or
// only outside a SpriteMask, and dissolved (cells falling away, a glowing front) by an amount 0..1.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite_pieces.hpp"

#include <string>

namespace eng {

class SpriteMask;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A picture's name that has room for any picture's name from the start, and keeps that room in its
// copies: an animation that changes the picture of a template's copy never grows the name mid-play.
class SpriteName : public std::string {
public:
    static constexpr size_t kRoom = 96;  // sprite paths are far shorter
    SpriteName() { reserve(kRoom); }
    SpriteName(const char* name) : SpriteName() { assign(name); }
    SpriteName(const std::string& name) : SpriteName() { assign(name); }
    SpriteName(const SpriteName& other) : SpriteName() { assign(other); }
    SpriteName& operator=(const SpriteName& other) {
        assign(other);
        return *this;
    }
    using std::string::operator=;
};

class SpriteRenderer : public Cloneable<SpriteRenderer>, public Drawable {
public:
    SpriteName sprite;         // asset path below assets/, e.g. "sprites/coin.svg"; empty draws nothing
    Vec2 size{1, 1};           // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};    // 0,0 = bottom-left of the sprite
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Inside: nothing shows while the mask is missing or inactive; outside: all of it does.
    MaskInteraction maskInteraction = MaskInteraction::None;
    Ref<SpriteMask> mask;

    float dissolve = 0;                      // 0 whole .. 1 gone
    int dissolveCells = 24;                  // cells across each side of the sprite
    float dissolveEdgeWidth = 0.08f;         // share of the amount whose cells glow at the front
    Color dissolveEdgeColor{1.0f, 0.55f, 1.0f, 0.85f};

    // A sprite made ready ahead of play makes room for its whole cut among the shared pieces.
    void prepare() override;
    void onEnable() override;
    void onDisable() override;
    void draw(RenderContext& ctx) override;

private:
    // False when the sprite shows nothing at all this frame.
    bool cut(SpriteCut& out) const;
};

}  // namespace eng
