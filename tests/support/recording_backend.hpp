#pragma once
// A render backend for tests: it records every drawGeometry call and paints it into a small pixel
// grid (the 1920x1080 canvas scaled down), so tests can look at what a frame shows. Frame capture
// can be switched off to play a backend that cannot do it.

#include "engine/render/render_backend.hpp"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

class RecordingBackend : public eng::RenderBackend {
public:
    struct Draw {
        eng::TextureId texture;
        std::vector<eng::Vertex> vertices;
        std::vector<int> indices;
    };

    // `width` x `height` pixels stand for the whole canvas.
    explicit RecordingBackend(int width = 192, int height = 108, bool canCapture = true);

    bool record = true;   // keep a copy of every draw in `calls` (off for allocation checks)
    std::vector<Draw> calls;
    std::vector<std::string> textureRequests;
    std::vector<std::string> textRequests;
    int captures = 0;

    eng::TextureId texture(std::string_view assetPath, int widthPx, int heightPx) override;
    eng::TextureId text(std::string_view utf8, const eng::TextStyle& style) override;
    eng::Vec2 textureSize(eng::TextureId id) const override;
    void drawGeometry(eng::TextureId texture, const eng::Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    bool supportsFrameCapture() const override { return canCapture_; }
    eng::TextureId captureFrame() override;
    void clear(eng::Color color) override;
    bool draws() const override { return true; }

    int width() const { return width_; }
    int height() const { return height_; }
    eng::Color pixel(int x, int y) const { return pixels_[size_t(y * width_ + x)]; }
    const std::vector<eng::Color>& pixels() const { return pixels_; }

private:
    struct Image {
        int w = 1, h = 1;
        std::vector<eng::Color> texels{eng::Color::white()};
        eng::Vec2 size{1, 1};
    };
    eng::TextureId add(Image image);
    void fillTriangle(const eng::Vertex& a, const eng::Vertex& b, const eng::Vertex& c, const Image* image);

    int width_, height_;
    bool canCapture_;
    std::vector<eng::Color> pixels_;
    std::map<eng::TextureId, Image> images_;
    std::map<std::string, eng::TextureId> named_;
    eng::TextureId next_ = 1;
};

}  // namespace testing_support
