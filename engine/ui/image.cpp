/*
 * Draws into the screen rectangle it is handed by one of three paths: no picture gives a rounded
 * flat shape, a border with a known sprite size gives nine slices, anything else gives one
 * textured quad. The tint and the state picture are taken from Graphic first, so a control's
 * swapped picture can also decide the path.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr int kCornerSegments = 6;

// Rounds up and never goes below 1, so a tiny element still asks for a raster of at least one
// pixel.
int pixels(float v) { return std::max(1, static_cast<int>(std::ceil(v))); }

}  // namespace

void Image::drawUi(RenderBackend& backend, const UiDrawState& state) {
    const Color c = drawColor(state.alpha);
    Rect r = state.screen;
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    const float scale = std::fabs(state.scale.y);
    const std::string_view swapped = stateSprite();
    const std::string_view path = swapped.empty() ? std::string_view(sprite) : swapped;

    if (path.empty()) {
        // Half the shorter side is the limit, so corner arcs never cross: at scale 1, a radius of
        // 30 on a 100 by 40 box becomes 20.
        const float radius = std::min({cornerRadius * scale, r.w * 0.5f, r.h * 0.5f});
        const float outline = std::min({outlineWidth * scale, r.w * 0.5f, r.h * 0.5f});
        if (outline > 0) {
            Color oc = outlineColor;
            oc.a *= c.a;
            drawRounded(backend, r, radius, oc);
            r = {r.x + outline, r.y + outline, r.w - 2 * outline, r.h - 2 * outline};
            // Taking the outline's width off the radius keeps both arcs on the same centre, so the
            // ring is evenly wide round the corners.
            drawRounded(backend, r, std::max(0.0f, radius - outline), c);
        } else {
            drawRounded(backend, r, radius, c);
        }
        return;
    }

    if (sliceBorder.any() && spriteSize.x > 0 && spriteSize.y > 0) {
        // Rasterised near the size its borders are drawn at, so they stay crisp.
        const TextureId tex = backend.texture(path, pixels(spriteSize.x * scale), pixels(spriteSize.y * scale));
        drawSliced(backend, tex, r, scale, c);
        return;
    }

    const TextureId tex = backend.texture(path, pixels(r.w), pixels(r.h));
    if (preserveAspect) {
        const Vec2 t = backend.textureSize(tex);
        if (t.x > 0 && t.y > 0) {
            // The smaller ratio fits both sides: a 100 by 50 texture in a 300 by 100 box gets k =
            // 2 and is drawn 200 by 100, with 50 left free at each end.
            const float k = std::min(r.w / t.x, r.h / t.y);
            const float w = t.x * k, h = t.y * k;
            r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
        }
    }
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    backend.drawQuad(tex, corners, c);
}

void Image::drawSliced(RenderBackend& backend, TextureId tex, const Rect& r, float scale, Color c) {
    // Borders wider than the box shrink together so the two sides meet in the middle.
    auto fit = [scale](float a, float b, float room) {
        const float total = (a + b) * scale;
        // Borders of 30 and 30 at scale 1 in a room of 40 give k = 40 / 60, so each is drawn 20
        // wide.
        const float k = total > room && total > 0 ? room / total : 1;
        return std::pair{a * scale * k, b * scale * k};
    };
    const auto [left, right] = fit(sliceBorder.left, sliceBorder.right, r.w);
    const auto [top, bottom] = fit(sliceBorder.top, sliceBorder.bottom, r.h);
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + top, r.y + r.h - bottom, r.y + r.h};
    // Texture coordinates use the full borders even when the drawn ones shrank, so a squeezed edge
    // shows its whole strip, only smaller.
    const float us[4] = {0, sliceBorder.left / spriteSize.x, 1 - sliceBorder.right / spriteSize.x, 1};
    const float vs[4] = {0, sliceBorder.top / spriteSize.y, 1 - sliceBorder.bottom / spriteSize.y, 1};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {{xs[i], ys[j]}, c, {us[i], vs[j]}};
    // Nine cells of two triangles each: 9 * 6 = 54 indices.
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i, b = a + 1, d = a + 4, e = a + 5;
            for (int k : {a, b, e, a, e, d}) idx[n++] = k;
        }
    backend.drawGeometry(tex, v, 16, idx, n);
}

void Image::drawRounded(RenderBackend& backend, const Rect& r, float radius, Color fill) {
    if (radius < 0.5f) {
        backend.fillRect(r, fill);
        return;
    }
    // A fan from the centre over the four corner arcs.
    constexpr int kArc = kCornerSegments + 1;
    Vertex v[1 + 4 * kArc];
    v[0] = {{r.x + r.w * 0.5f, r.y + r.h * 0.5f}, fill, {0.5f, 0.5f}};
    // Listed clockwise from the top-right, in step with the sweep below, so the rim points follow
    // one another round the shape.
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    int n = 1;
    for (int corner = 0; corner < 4; ++corner) {
        // y is down: corner 0 (top-right) sweeps from straight up (-90 degrees) to the right (0).
        const float start = -kPi * 0.5f + corner * kPi * 0.5f;
        for (int s = 0; s < kArc; ++s) {
            // Both ends of the arc are included; the straight sides come from joining one arc's
            // last point to the next arc's first.
            const float a = start + (kPi * 0.5f) * s / kCornerSegments;
            const Vec2 p{centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius};
            v[n++] = {p, fill, {(p.x - r.x) / r.w, (p.y - r.y) / r.h}};
        }
    }
    int idx[3 * 4 * kArc];
    int m = 0;
    const int rim = n - 1;
    for (int i = 0; i < rim; ++i) {
        idx[m++] = 0;
        idx[m++] = 1 + i;
        // The modulo closes the fan: with 28 rim points, the last triangle joins vertex 28 back to
        // vertex 1.
        idx[m++] = 1 + (i + 1) % rim;
    }
    backend.drawGeometry(0, v, n, idx, m);
}

}  // namespace eng
