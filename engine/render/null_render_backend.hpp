#pragma once
// The backend of headless runs that need no pictures, and of benchmarks that measure everything but
// the pixels: accepts every call, draws nothing, allocates nothing, and counts what it was asked.

#include "engine/render/render_backend.hpp"

#include <cstdint>

namespace eng {

class NullRenderBackend : public RenderBackend {
public:
    struct Counts {
        uint64_t textureRequests = 0;
        uint64_t textRequests = 0;
        uint64_t drawCalls = 0;
        uint64_t vertices = 0;
        uint64_t indices = 0;
        uint64_t clears = 0;
    };

    // Every image is texture 1 and every non-empty text texture 2; their size is unknown (0,0).
    static constexpr TextureId kImage = 1;
    static constexpr TextureId kText = 2;

    TextureId texture(std::string_view assetPath, int widthPx, int heightPx) override;
    TextureId text(std::string_view utf8, const TextStyle& style) override;
    Vec2 textureSize(TextureId) const override { return {}; }
    void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void clear(Color color) override;
    bool draws() const override { return false; }

    const Counts& counts() const { return counts_; }
    void resetCounts() { counts_ = {}; }

private:
    Counts counts_;
};

}  // namespace eng
