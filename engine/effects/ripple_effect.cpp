/*
 * Redraws the captured frame through a grid of vertices that stay put while their texture
 * coordinates shift along the line to the ripple's centre. Each draw reads the parameters, leaves
 * early if there is nothing to show or capture, rebuilds the grid if its size changed, then fills
 * every vertex and submits the lot. The index list depends on the cell counts alone, so it is kept
 * between draws.
 */
#include "engine/effects/ripple_effect.hpp"

#include "engine/core/world.hpp"

#include <cmath>

namespace eng {

namespace {
constexpr float kNegligibleAmount = 1e-3f;
}

void RippleEffect::buildIndices() {
    builtColumns_ = std::max(columns, 1);
    builtRows_ = std::max(rows, 1);
    vertices_.resize(size_t(builtColumns_ + 1) * size_t(builtRows_ + 1));
    indices_.clear();
    indices_.reserve(size_t(builtColumns_) * size_t(builtRows_) * 6);
    const int stride = builtColumns_ + 1;
    for (int r = 0; r < builtRows_; ++r) {
        for (int c = 0; c < builtColumns_; ++c) {
            // Vertices run row by row, columns + 1 to a row. With 96 columns, cell r = 1, c = 2
            // has corners 99 and 100 above 196 and 197, giving triangles 99, 100, 197 and 99, 197,
            // 196.
            int topLeft = r * stride + c;
            int bottomLeft = topLeft + stride;
            indices_.insert(indices_.end(), {topLeft, topLeft + 1, bottomLeft + 1, topLeft, bottomLeft + 1, bottomLeft});
        }
    }
}

void RippleEffect::draw(RenderContext& ctx) {
    const float amount = getFloat(ripple_params::kAmount);
    if (std::fabs(amount) < kNegligibleAmount) return;
    if (!ctx.backend.supportsFrameCapture()) return;
    const TextureId frame = ctx.backend.captureFrame();
    if (frame == 0) return;
    if (builtColumns_ != std::max(columns, 1) || builtRows_ != std::max(rows, 1)) buildIndices();

    const Vec2 centre = ctx.worldToScreen({getFloat(ripple_params::kCenterX), getFloat(ripple_params::kCenterY), 0});
    const float ppu = ctx.pixelsPerUnit;
    const float radiusPx = radius * ppu;
    const float amplitudePx = amount * displacementPerAmount * ppu;
    const float waveNumber = 2.0f * kPi / (wavelength * ppu);
    // The scale cancels out, leaving 2 pi x waveSpeed / wavelength radians per second: 6 / 2 = 3
    // crests a second by default. Real time drives it rather than a frame delta.
    const float phase = waveNumber * waveSpeed * ppu * float(time().realTime());
    const Vec2 canvas = ctx.canvasSize;

    size_t i = 0;
    for (int r = 0; r <= builtRows_; ++r) {
        for (int c = 0; c <= builtColumns_; ++c) {
            const Vec2 p{canvas.x * float(c) / float(builtColumns_), canvas.y * float(r) / float(builtRows_)};
            const Vec2 fromCentre = p - centre;
            const float distance = fromCentre.length();
            Vec2 sample = p;
            // The lower bound keeps the division by distance below away from zero at the centre
            // itself.
            if (distance < radiusPx && distance > 1e-3f) {
                const float falloff = 1.0f - distance / radiusPx;
                const float push = amplitudePx * falloff * std::sin(distance * waveNumber - phase);
                // A positive push samples nearer the centre, so the picture appears moved outward.
                // Halfway to the radius falloff is 0.5, so a 0.3 unit amplitude shifts by at most
                // 0.15.
                sample -= fromCentre / distance * push;
            }
            // The grid's border stays on the border, so the captured frame always covers the screen.
            if (c == 0 || c == builtColumns_) sample.x = p.x;
            if (r == 0 || r == builtRows_) sample.y = p.y;
            vertices_[i++] = {p, Color::white(),
                              {math::clamp01(sample.x / canvas.x), math::clamp01(sample.y / canvas.y)}};
        }
    }
    ctx.backend.drawGeometry(frame, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

}  // namespace eng
