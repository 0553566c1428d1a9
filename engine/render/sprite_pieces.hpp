#pragma once
// The geometry of a sprite that is cut: by a dissolve (cells of the sprite fall away in a clumped
// pattern as the amount rises, the cells at the front glowing) and by a mask (the sprite kept inside
// or outside a convex quad). Pieces are convex polygons clipped in world space and fanned into
// triangles; buffers are kept between frames, so a steady frame allocates nothing.

#include "engine/render/render_backend.hpp"

#include <vector>

namespace eng {

struct SpriteCut {
    // The sprite's quad in world x, y: origin of its local rectangle and its two local axes.
    Vec2 origin, axisX, axisY;
    float left = 0, right = 1, bottom = 0, top = 1;  // local rectangle
    bool flipX = false, flipY = false;
    Color color = Color::white();

    float dissolve = 0;  // 0 whole .. 1 gone
    int cells = 24;      // cells across each side
    float edgeWidth = 0.08f;
    Color edgeColor = Color::white();

    enum class Mask { None, Inside, Outside } mask = Mask::None;
    Vec2 maskCorners[4] = {};  // counter-clockwise
};

class SpritePieces {
public:
    // Fills the textured triangles and the glow triangles (flat colour) for one cut sprite, mapped to
    // screen by `toScreen`.
    template <typename ToScreen>
    void build(const SpriteCut& cut, ToScreen toScreen) {
        begin(cut);
        for (Vertex& v : sprite_) v.position = toScreen(v.position);
        for (Vertex& v : glow_) v.position = toScreen(v.position);
    }
    void draw(RenderBackend& backend, TextureId texture) const;
    // Makes room for cutting a sprite of `cells` cells a side whole, inside or outside a mask as
    // `masked` says, so that the first such cut allocates nothing. Never shrinks.
    void reserveFor(int cells, bool masked);

    const std::vector<Vertex>& spriteVertices() const { return sprite_; }
    const std::vector<Vertex>& glowVertices() const { return glow_; }

    // The dissolve's threshold field at a cell, in [0, 1): clumps of neighbouring cells go together.
    static float cellNoise(int i, int j);

private:
    struct Point {
        Vec2 p;
        Vec2 uv;
    };
    void begin(const SpriteCut& cut);
    void addCell(const SpriteCut& cut, const Point quad[4], Color color, std::vector<Vertex>& out,
                 std::vector<int>& indices);
    // Keeps the part of `in` on the left of a→b (keepLeft) or on its right.
    static void clip(const std::vector<Point>& in, Vec2 a, Vec2 b, bool keepLeft, std::vector<Point>& out);
    void emit(const std::vector<Point>& poly, Color color, std::vector<Vertex>& out, std::vector<int>& indices);

    std::vector<Vertex> sprite_, glow_;
    std::vector<int> spriteIndices_, glowIndices_;
    std::vector<Point> polyA_, polyB_, piece_;
};

}  // namespace eng
