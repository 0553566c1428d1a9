#pragma once
// A UI picture: a sprite stretched over the element's rectangle, or a flat colour (with rounded corners
// and an outline when asked), tinted by its colour. Turning the component off hides it.
//
// Nine-slice: with a border, the picture's edges keep their size (border pixels of the picture, drawn as
// that many layout pixels) and only the part between them stretches, so one panel or button picture serves
// every size. spriteSize, the picture's own size in reference pixels, says where the borders fall.
//
// The picture is asked of the backend every frame at the size it shows at: the backend keeps the raster
// (and drops rasters nobody asks for any more), so nothing is rasterised again while the size holds.

#include "engine/ui/graphic.hpp"

#include <string>

namespace eng {

// Reference pixels of a picture's edges that do not stretch.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Image : public Cloneable<Image, Graphic> {
public:
    std::string sprite;  // asset path below assets/, e.g. "sprites/hud/heart_full.svg"; empty: flat colour
    bool preserveAspect = false;  // fit the picture inside the rectangle instead of stretching it
    SliceBorder sliceBorder;
    Vec2 spriteSize;
    // Flat colour only.
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    void drawUi(RenderBackend& backend, const UiDrawState& state) override;

private:
    void drawSliced(RenderBackend& backend, TextureId tex, const Rect& r, float scale, Color c);
    void drawRounded(RenderBackend& backend, const Rect& r, float radius, Color fill);
};

}  // namespace eng
