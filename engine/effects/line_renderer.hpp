#pragma once
// A line through points (beams): drawn as one strip of quads, `width` world units across,
// in flat colour. Disabling the component hides it.

#include "engine/core/component.hpp"
#include "engine/render/drawable.hpp"

#include <vector>

namespace eng {

class LineRenderer : public Cloneable<LineRenderer>, public Drawable {
public:
    std::vector<Vec3> points;   // world space, or the object's local space when useWorldSpace is false
    float width = 0.1f;         // world units
    Color color = Color::white();
    bool useWorldSpace = true;

    LineRenderer() { sortingLayer = sorting::kEffects; }

    int positionCount() const { return int(points.size()); }
    void setPositionCount(int count) { points.resize(size_t(std::max(count, 0))); }
    // Grows the list when the index is past its end.
    void setPosition(int index, Vec3 p);
    Vec3 position(int index) const { return index >= 0 && index < positionCount() ? points[size_t(index)] : Vec3{}; }

    void onEnable() override;
    void onDisable() override;
    void draw(RenderContext& ctx) override;

private:
    std::vector<Vec2> screen_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
