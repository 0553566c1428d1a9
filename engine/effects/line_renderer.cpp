/*
 * Turns a list of points into a ribbon of quads on screen. Enabling the component registers it
 * with the render system and disabling takes it out again. Drawing projects the points, widens
 * each into a pair of vertices and joins neighbouring pairs with triangles.
 */
#include "engine/effects/line_renderer.hpp"

#include "engine/core/object.hpp"
#include "engine/render/render_system.hpp"

namespace eng {

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0) return;
    if (index >= positionCount()) setPositionCount(index + 1);
    points[size_t(index)] = p;
}

void LineRenderer::onEnable() {
    if (auto* rs = renderSystemOf(*this)) rs->add(*this);
}

void LineRenderer::onDisable() {
    if (auto* rs = renderSystemOf(*this)) rs->remove(*this);
}

void LineRenderer::draw(RenderContext& ctx) {
    const size_t n = points.size();
    if (n < 2 || width <= 0) return;
    screen_.resize(n);
    for (size_t i = 0; i < n; ++i)
        screen_[i] = ctx.worldToScreen(useWorldSpace ? points[i] : gameObject().transformPoint(points[i]));

    // Each point is pushed out both ways along the normal of the line through its neighbours;
    // a point on top of its neighbour keeps the previous direction.
    const float half = width * ctx.pixelsPerUnit * 0.5f;
    vertices_.resize(n * 2);
    Vec2 normal{0, 1};
    for (size_t i = 0; i < n; ++i) {
        // The ends have one neighbour, so the index stops at the point itself: with three points,
        // they use 1 - 0, 2 - 0 and 2 - 1.
        Vec2 along = screen_[std::min(i + 1, n - 1)] - screen_[i == 0 ? 0 : i - 1];
        if (along.sqrLength() > 1e-8f) {
            along = along.normalized();
            normal = {-along.y, along.x};
        }
        vertices_[2 * i] = {screen_[i] + normal * half, color, {0, 0}};
        vertices_[2 * i + 1] = {screen_[i] - normal * half, color, {0, 1}};
    }
    indices_.resize((n - 1) * 6);
    for (size_t s = 0; s + 1 < n; ++s) {
        const int a = int(2 * s);
        // Two triangles join a segment's vertex pairs: segment 1 has a = 2 and gives 2, 4, 5 and
        // 2, 5, 3.
        const int quad[6] = {a, a + 2, a + 3, a, a + 3, a + 1};
        std::copy(quad, quad + 6, indices_.begin() + long(s * 6));
    }
    ctx.backend.drawGeometry(0, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

}  // namespace eng
