/*
 * Cuts a sprite's quad into triangles for a dissolve, a mask or both. begin() splits the quad into
 * cells, leaves out those the noise has dissolved and passes the rest to addCell(), which clips
 * each against the mask's edges and has emit() turn the result into triangles. Cells at the
 * dissolving edge also go into separate glow lists. The lists are members that each begin()
 * empties and refills, so draw() must come after begin() and before the next sprite's.
 */
#include "engine/render/sprite_pieces.hpp"

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

// The same cell gives the same value every time, so a dissolve does not flicker between frames.
// The top 24 bits fit a float exactly, which keeps the result below 1.
float hash01(int x, int y) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return float(h >> 8) / float(1u << 24);
}

// Runs from 0 to 1 with no slope at either end, so neighbouring clumps meet without a crease.
float smooth(float t) { return t * t * (3 - 2 * t); }

constexpr float kClumpCells = 4;    // lattice spacing of the clumps, in cells
constexpr float kGrainShare = 0.35f;  // how ragged a clump's border is

}  // namespace

float SpritePieces::cellNoise(int i, int j) {
    const float gx = float(i) / kClumpCells, gy = float(j) / kClumpCells;
    // Truncation equals rounding down only because cell indices are never negative. Cell 6 gives
    // gx = 1.5, halfway between lattice points 1 and 2.
    const int x0 = int(gx), y0 = int(gy);
    const float tx = smooth(gx - float(x0)), ty = smooth(gy - float(y0));
    const float top = hash01(x0, y0) + (hash01(x0 + 1, y0) - hash01(x0, y0)) * tx;
    const float bottom = hash01(x0, y0 + 1) + (hash01(x0 + 1, y0 + 1) - hash01(x0, y0 + 1)) * tx;
    const float clump = top + (bottom - top) * ty;
    // The offsets keep the grain from reusing the lattice's own hash values, and the division
    // brings the sum back into 0 to 1.
    const float n = (clump + kGrainShare * hash01(i + 7919, j + 104729)) / (1 + kGrainShare);
    // The limit stays below 1 so that a dissolve of 1 removes every cell.
    return std::clamp(n, 0.0f, 0.9999f);
}

void SpritePieces::begin(const SpriteCut& cut) {
    sprite_.clear();
    glow_.clear();
    spriteIndices_.clear();
    glowIndices_.clear();

    const bool dissolving = cut.dissolve > 0;
    const int n = dissolving ? std::max(cut.cells, 1) : 1;
    // The glow takes on the sprite's alpha, so a faded sprite has an equally faded edge.
    const Color glow{cut.edgeColor.r, cut.edgeColor.g, cut.edgeColor.b, cut.edgeColor.a * cut.color.a};
    // u runs from the left and v from the top. A flip changes only the texture coordinates, so the
    // mask's cut and the noise pattern are not mirrored.
    auto at = [&](float u, float v) {
        const float x = cut.left + (cut.right - cut.left) * u;
        const float y = cut.top - (cut.top - cut.bottom) * v;
        return Point{cut.origin + cut.axisX * x + cut.axisY * y,
                     {cut.flipX ? 1 - u : u, cut.flipY ? 1 - v : v}};
    };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            bool glowing = false;
            if (dissolving) {
                const float threshold = cellNoise(i, j);
                // With dissolve 0.4 and edgeWidth 0.1, a cell at 0.35 is gone, one at 0.45 is
                // drawn and glows, and one at 0.6 is drawn plain.
                if (threshold < cut.dissolve) continue;
                glowing = threshold < cut.dissolve + cut.edgeWidth;
            }
            const float u0 = float(i) / float(n), u1 = float(i + 1) / float(n);
            const float v0 = float(j) / float(n), v1 = float(j + 1) / float(n);
            const Point quad[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
            addCell(cut, quad, cut.color, sprite_, spriteIndices_);
            if (glowing) addCell(cut, quad, glow, glow_, glowIndices_);
        }
    }
}

void SpritePieces::addCell(const SpriteCut& cut, const Point quad[4], Color color, std::vector<Vertex>& out,
                           std::vector<int>& indices) {
    polyA_.assign(quad, quad + 4);
    const Vec2* m = cut.maskCorners;
    switch (cut.mask) {
        case SpriteCut::Mask::None:
            emit(polyA_, color, out, indices);
            return;
        case SpriteCut::Mask::Inside:
            // Each pass keeps what lies left of one edge, which is the inside only if the corners
            // run counter-clockwise, as SpriteMask::worldCorners() gives them.
            for (int k = 0; k < 4 && !polyA_.empty(); ++k) {
                clip(polyA_, m[k], m[(k + 1) % 4], true, polyB_);
                polyA_.swap(polyB_);
            }
            emit(polyA_, color, out, indices);
            return;
        case SpriteCut::Mask::Outside:
            // Outside a convex quad = beyond edge k while still inside the edges before it, for each k:
            // pieces that do not overlap.
            for (int k = 0; k < 4 && !polyA_.empty(); ++k) {
                // A cell wholly beyond the first edge is emitted whole here; the second clip then
                // leaves nothing and the loop ends.
                clip(polyA_, m[k], m[(k + 1) % 4], false, piece_);
                emit(piece_, color, out, indices);
                clip(polyA_, m[k], m[(k + 1) % 4], true, polyB_);
                polyA_.swap(polyB_);
            }
            return;
    }
}

// Keeps the part of a convex polygon on one side of the line through a and b. The output is
// cleared first, so it must not be the input list.
void SpritePieces::clip(const std::vector<Point>& in, Vec2 a, Vec2 b, bool keepLeft, std::vector<Point>& out) {
    out.clear();
    const size_t count = in.size();
    auto side = [&](Vec2 p) {
        const float s = Vec2::cross(b - a, p - a);
        return keepLeft ? s : -s;
    };
    for (size_t k = 0; k < count; ++k) {
        const Point& p = in[k];
        const Point& q = in[(k + 1) % count];
        const float sp = side(p.p), sq = side(q.p);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) {
            // The sides differ in sign, so the divisor is never zero. With sp = 3 and sq = -1 the
            // crossing lies 3/4 of the way to q, and the texture coordinate is taken at the same
            // fraction.
            const float t = sp / (sp - sq);
            out.push_back({p.p + (q.p - p.p) * t, p.uv + (q.uv - p.uv) * t});
        }
    }
}

void SpritePieces::emit(const std::vector<Point>& poly, Color color, std::vector<Vertex>& out,
                        std::vector<int>& indices) {
    // Clipping can leave a point or a line, which has no area to draw.
    if (poly.size() < 3) return;
    const int base = int(out.size());
    for (const Point& p : poly) out.push_back({p.p, color, p.uv});
    // A fan from the first corner is enough because the polygon is convex: five corners give three
    // triangles.
    for (int k = 1; k + 1 < int(poly.size()); ++k) {
        indices.push_back(base);
        indices.push_back(base + k);
        indices.push_back(base + k + 1);
    }
}

void SpritePieces::reserveFor(int cells, bool masked) {
    const size_t n = size_t(std::max(cells, 1));
    // A whole cell is a quad. A mask's edges cross about four rows of cells, each cut into at most
    // five pieces of up to eight corners.
    const size_t crossed = masked ? 4 * n : 0;
    // 40 is five pieces of eight corners, and 90 is five pieces of six triangles. Ten masked cells
    // a side reserve 400 + 1600 = 2000 vertices and 600 + 3600 = 4200 indices.
    const size_t vertices = n * n * 4 + crossed * 40, indices = n * n * 6 + crossed * 90;
    for (auto* list : {&sprite_, &glow_})
        if (list->capacity() < vertices) list->reserve(vertices);
    for (auto* list : {&spriteIndices_, &glowIndices_})
        if (list->capacity() < indices) list->reserve(indices);
    for (auto* poly : {&polyA_, &polyB_, &piece_})
        if (poly->capacity() < 16) poly->reserve(16);
}

// The glow goes second so that it lies over the sprite's own cells, and with id 0, which names no
// texture, so it shows its plain colour.
void SpritePieces::draw(RenderBackend& backend, TextureId texture) const {
    if (!sprite_.empty())
        backend.drawGeometry(texture, sprite_.data(), int(sprite_.size()), spriteIndices_.data(),
                             int(spriteIndices_.size()));
    if (!glow_.empty())
        backend.drawGeometry(0, glow_.data(), int(glow_.size()), glowIndices_.data(), int(glowIndices_.size()));
}

}  // namespace eng
