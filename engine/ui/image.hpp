#pragma once
// A UI picture: a sprite stretched over the element's rectangle, or a flat colour (with rounded corners
// and an outline when asked), tinted by its colour. Turning the component off hides it.
//
// Nine-slice: with sliceBorder > 0 the picture's corners keep their size (sliceBorder layout pixels on the
// screen, sliceFraction of the picture on each side) and only its edges and middle stretch, so one panel
// picture serves every panel size.

#include "engine/ui/graphic.hpp"

#include <string>

namespace eng {

class Image : public Cloneable<Image, Graphic> {
public:
    std::string sprite;  // asset path below assets/, e.g. "sprites/hud/heart_full.svg"; empty: flat colour
    bool preserveAspect = false;  // fit the picture inside the rectangle instead of stretching it
    float sliceBorder = 0;
    float sliceFraction = 0.25f;
    // Flat colour only.
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    void drawUi(RenderBackend& backend, const UiDrawState& state) override;

private:
    TextureId textureFor(RenderBackend& backend, std::string_view path, int widthPx, int heightPx);
    void drawSliced(RenderBackend& backend, TextureId tex, const Rect& r, float border, Color c);
    void drawRounded(RenderBackend& backend, const Rect& r, float radius, Color fill);

    // The texture is asked for again only when the sprite or its size class changes.
    const RenderBackend* cachedBackend_ = nullptr;
    std::string cachedSprite_;
    int cachedWidth_ = 0;
    int cachedHeight_ = 0;
    TextureId texture_ = 0;
};

}  // namespace eng
