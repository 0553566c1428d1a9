/*
 * Stands in for a renderer by handing out texture ids and rasterising triangles on the CPU into a
 * small colour grid. Images live in one map keyed by id; named textures, text labels and captured
 * frames all enter it through add(), and drawGeometry() looks them up there before filling
 * triangles. Vertices arrive in 1920x1080 canvas units and are scaled to the grid while filling. A
 * frame begins with clear(), which resets both the grid and the recorded draws.
 */
#include "support/recording_backend.hpp"

#include <algorithm>
#include <cmath>

namespace testing_support {

using eng::Color;
using eng::TextureId;
using eng::Vec2;
using eng::Vertex;

RecordingBackend::RecordingBackend(int width, int height, bool canCapture)
    : width_(width), height_(height), canCapture_(canCapture), pixels_(size_t(width * height), Color::black()) {}

TextureId RecordingBackend::add(Image image) {
    TextureId id = next_++;
    images_[id] = std::move(image);
    return id;
}

// The request is logged even when the path is already known, but the id is reused, so the size
// given on the first request is the one that stays.
TextureId RecordingBackend::texture(std::string_view assetPath, int widthPx, int heightPx) {
    textureRequests.emplace_back(assetPath);
    std::string key(assetPath);
    if (auto it = named_.find(key); it != named_.end()) return it->second;
    Image white;
    white.size = {float(widthPx), float(heightPx)};
    return named_[key] = add(white);
}

TextureId RecordingBackend::text(std::string_view utf8, const eng::TextStyle& style) {
    textRequests.emplace_back(utf8);
    Image label;
    // Text is measured, not shaped: half the font size per byte, so "Play" at size 40 is 80 by 40.
    // Multi-byte characters count once per byte.
    label.size = {float(utf8.size()) * float(style.size) * 0.5f, float(style.size)};
    return add(label);
}

Vec2 RecordingBackend::textureSize(TextureId id) const {
    auto it = images_.find(id);
    return it == images_.end() ? Vec2{} : it->second.size;
}

TextureId RecordingBackend::captureFrame() {
    if (!canCapture_) return 0;
    ++captures;
    Image frame;
    frame.w = width_;
    frame.h = height_;
    // The frame keeps its own copy of the grid, so later draws don't alter it. Its texel
    // dimensions are the grid's, while its reported size is the full canvas.
    frame.texels = pixels_;
    frame.size = {1920, 1080};
    return add(std::move(frame));
}

void RecordingBackend::clear(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    calls.clear();
}

void RecordingBackend::drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    if (record) calls.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    const Image* image = nullptr;
    if (texture != 0) {
        // Id 0 and unknown ids leave the image null, and the triangles are painted with vertex
        // colours alone.
        auto it = images_.find(texture);
        if (it != images_.end()) image = &it->second;
    }
    for (int i = 0; i + 2 < indexCount; i += 3)
        fillTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], image);
}

void RecordingBackend::fillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* image) {
    const float sx = float(width_) / 1920.0f, sy = float(height_) / 1080.0f;
    const Vec2 pa{a.position.x * sx, a.position.y * sy}, pb{b.position.x * sx, b.position.y * sy},
        pc{c.position.x * sx, c.position.y * sy};
    // The area is signed. Dividing by it below makes the weights positive inside the triangle for
    // either winding; a near-zero area would blow up that division, so such triangles are skipped.
    const float area = Vec2::cross(pb - pa, pc - pa);
    if (std::fabs(area) < 1e-9f) return;
    const int x0 = std::max(0, int(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int x1 = std::min(width_ - 1, int(std::ceil(std::max({pa.x, pb.x, pc.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int y1 = std::min(height_ - 1, int(std::ceil(std::max({pa.y, pb.y, pc.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Sampling is at the pixel's centre, and a centre exactly on an edge counts as inside.
            const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            const float wa = Vec2::cross(pb - p, pc - p) / area;
            const float wb = Vec2::cross(pc - p, pa - p) / area;
            const float wc = 1.0f - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            Color src{a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
                      a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc};
            if (image) {
                const float u = a.uv.x * wa + b.uv.x * wb + c.uv.x * wc;
                const float v = a.uv.y * wa + b.uv.y * wb + c.uv.y * wc;
                // Nearest texel. The clamp matters at u = 1, which would otherwise index one past
                // the last column.
                const int tx = std::clamp(int(u * float(image->w)), 0, image->w - 1);
                const int ty = std::clamp(int(v * float(image->h)), 0, image->h - 1);
                src = src * image->texels[size_t(ty * image->w + tx)];
            }
            Color& dst = pixels_[size_t(y * width_ + x)];
            // Source-over with straight alpha: white at alpha 0.25 over black gives 0.25 grey. The
            // grid itself stays opaque.
            dst = {src.r * src.a + dst.r * (1 - src.a), src.g * src.a + dst.g * (1 - src.a),
                   src.b * src.a + dst.b * (1 - src.a), 1};
        }
    }
}

}  // namespace testing_support
