#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Pictures are rasterised at the next power of two at or above the size they show at, so a scale tween
// asks for a handful of sizes instead of one per frame.
int sizeClass(float px) {
    int n = 8;
    while (n < px && n < 2048) n *= 2;
    return n;
}

constexpr int kCornerSegments = 6;

}  // namespace

TextureId Image::textureFor(RenderBackend& backend, std::string_view path, int w, int h) {
    if (&backend != cachedBackend_ || path != cachedSprite_ || w != cachedWidth_ || h != cachedHeight_) {
        cachedBackend_ = &backend;
        cachedSprite_ = path;
        cachedWidth_ = w;
        cachedHeight_ = h;
        texture_ = backend.texture(path, w, h);
    }
    return texture_;
}

void Image::drawUi(RenderBackend& backend, const UiDrawState& state) {
    const Color c = drawColor(state.alpha);
    Rect r = state.screen;
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    const float scale = std::fabs(state.scale.y);
    const std::string_view swapped = stateSprite();
    const std::string_view path = swapped.empty() ? std::string_view(sprite) : swapped;

    if (path.empty()) {
        const float radius = std::min({cornerRadius * scale, r.w * 0.5f, r.h * 0.5f});
        const float outline = std::min({outlineWidth * scale, r.w * 0.5f, r.h * 0.5f});
        if (outline > 0) {
            Color oc = outlineColor;
            oc.a *= c.a;
            drawRounded(backend, r, radius, oc);
            r = {r.x + outline, r.y + outline, r.w - 2 * outline, r.h - 2 * outline};
            drawRounded(backend, r, std::max(0.0f, radius - outline), c);
        } else {
            drawRounded(backend, r, radius, c);
        }
        return;
    }

    if (sliceBorder > 0 && sliceFraction > 0) {
        const float border = std::min({sliceBorder * scale, r.w * 0.5f, r.h * 0.5f});
        const int px = sizeClass(sliceBorder * scale / std::min(sliceFraction, 0.5f));
        drawSliced(backend, textureFor(backend, path, px, px), r, border, c);
        return;
    }

    const TextureId tex = textureFor(backend, path, sizeClass(r.w), sizeClass(r.h));
    if (preserveAspect) {
        const Vec2 t = backend.textureSize(tex);
        if (t.x > 0 && t.y > 0) {
            const float k = std::min(r.w / t.x, r.h / t.y);
            const float w = t.x * k, h = t.y * k;
            r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
        }
    }
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    backend.drawQuad(tex, corners, c);
}

void Image::drawSliced(RenderBackend& backend, TextureId tex, const Rect& r, float border, Color c) {
    const float f = std::min(sliceFraction, 0.5f);
    const float xs[4] = {r.x, r.x + border, r.x + r.w - border, r.x + r.w};
    const float ys[4] = {r.y, r.y + border, r.y + r.h - border, r.y + r.h};
    const float us[4] = {0, f, 1 - f, 1};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {{xs[i], ys[j]}, c, {us[i], us[j]}};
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
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    int n = 1;
    for (int corner = 0; corner < 4; ++corner) {
        // y is down: corner 0 (top-right) sweeps from straight up (-90 degrees) to the right (0).
        const float start = -kPi * 0.5f + corner * kPi * 0.5f;
        for (int s = 0; s < kArc; ++s) {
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
        idx[m++] = 1 + (i + 1) % rim;
    }
    backend.drawGeometry(0, v, n, idx, m);
}

}  // namespace eng
