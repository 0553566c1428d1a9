#pragma once
// What every drawing layer draws through. Coordinates are canvas pixels (1920x1080, y down).
// Implementations: the SDL renderer (window or software surface) and a null backend for tests
// and benchmarks, which accepts everything and draws nothing.

#include "engine/core/math.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// 0 is "no texture": geometry is then drawn in flat vertex colours.
using TextureId = uint32_t;

struct Vertex {
    Vec2 position;  // canvas pixels
    Color color;
    Vec2 uv;        // 0..1 over the texture
};

struct TextStyle {
    std::string font = "DejaVuSans";  // file stem under assets/fonts
    int size = 32;                    // pixels at the 1080p reference
    Color color = Color::white();
    int wrapWidth = 0;                // pixels; 0 breaks lines only at '\n'
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // An image file under the asset folder (".svg" rasterised at about the given pixel size, ".png" as is).
    // Cached by path and size; a missing file logs once and gives a visible stand-in, never a crash.
    virtual TextureId texture(std::string_view assetPath, int widthPx, int heightPx) = 0;
    // A text label rasterised once per distinct (text, style); cached, so calling it every frame is cheap.
    virtual TextureId text(std::string_view utf8, const TextStyle& style) = 0;
    // Pixel size of a texture (0,0 if unknown).
    virtual Vec2 textureSize(TextureId id) const = 0;

    virtual void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    // A textured quad; corners in order top-left, top-right, bottom-right, bottom-left.
    void drawQuad(TextureId texture, const Vec2 corners[4], Color color, Rect uv = {0, 0, 1, 1});
    void fillRect(Rect r, Color color);

    // Full-screen post effects draw the finished frame back displaced: they get the frame as a texture.
    virtual bool supportsFrameCapture() const { return false; }
    virtual TextureId captureFrame() { return 0; }
    virtual void clear(Color color) = 0;

    // A new scene is built: the pictures it does not draw soon after may go (see SdlTextureCache).
    virtual void sceneChanged() {}

    // Frames drawn for real (false for the null backend).
    virtual bool draws() const = 0;
};

}  // namespace eng
