#pragma once
// The root of a UI tree. A screen-space canvas covers the 1920x1080 reference canvas (the backend
// letterboxes it into the window); a world-space canvas hangs in the world at its object's position, its
// RectTransform's size in canvas units and its object's scale giving world units (enemy health bars), and
// is drawn with the camera mapping. Both draw their tree parent first, children in sibling order, and sort
// with the other drawables by sorting layer and order. The same order, reversed, decides which control a
// finger lands on.
//
// A canvas below another canvas is an ordinary element of the outer one.

#include "engine/core/component.hpp"
#include "engine/render/drawable.hpp"

namespace eng {

class Canvas : public Cloneable<Canvas>, public Drawable {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpace;

    Canvas() { sortingLayer = sorting::kScreenUi; }

    // Whether this canvas draws its own tree (it has no canvas above it).
    bool isRoot() const;

    void onEnable() override;
    void onDisable() override;
    void draw(RenderContext& ctx) override;

private:
    bool registered_ = false;
};

}  // namespace eng
