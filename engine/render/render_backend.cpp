/*
 * Builds quads and filled rectangles from the backend's own drawGeometry.
 */
#include "engine/render/render_backend.hpp"

namespace eng {

void RenderBackend::drawQuad(TextureId tex, const Vec2 corners[4], Color color, Rect uv) {
    const Vertex v[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.x + uv.w, uv.y}},
        {corners[2], color, {uv.x + uv.w, uv.y + uv.h}},
        {corners[3], color, {uv.x, uv.y + uv.h}},
    };
    // Two triangles share the diagonal from corner 0 to 2, so corners must run around the outline,
    // starting at the uv origin.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    drawGeometry(tex, v, 4, indices, 6);
}

void RenderBackend::fillRect(Rect r, Color color) {
    const Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    drawQuad(0, c, color);
}

}  // namespace eng
