#pragma once
// The real renderer, over an SDL_Renderer (a window's, or a software one on a surface for headless
// screenshots).
//
// Every frame is drawn on a canvas target texture, not on the screen itself: a full-screen post effect
// can then take the finished frame as a texture (captureFrame) and draw it back displaced, and a
// screenshot reads the canvas whatever the window's size. Callers always draw in 1920x1080 reference
// pixels; the canvas itself has the pixels of the screen area it fills (the largest 16:9 box in the
// renderer's output), so a 1280x720 window is drawn at 1280x720 and copied to the screen one to one,
// and the software canvas of headless screenshots at 1920x1080. finishFrame puts the frame on the
// screen, letterboxed by the renderer's logical size. Textures and their ids: see sdl_texture_cache.hpp.
//
// On a GPU (any renderer but SDL's software one) consecutive draws with the same texture go to the
// renderer as one batch of triangles: a frame of sprites sharing a few atlases and layer pictures is
// then tens of draw calls, not hundreds. The software renderer keeps drawing upright quads as copies,
// which it does far faster than triangles.

#include "engine/render/render_backend.hpp"
#include "engine/render/sdl_texture_cache.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

// Pixels read back from a frame, RGBA, rows from the top.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Pixel at(int x, int y) const;
};

class SdlRenderBackend : public RenderBackend {
public:
    static constexpr int kCanvasWidth = 1920;
    static constexpr int kCanvasHeight = 1080;

    // Draws through `renderer`, which must outlive the backend. Images and fonts are found under assetDir.
    SdlRenderBackend(SDL_Renderer* renderer, std::string assetDir);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TextureId texture(std::string_view assetPath, int widthPx, int heightPx) override;
    TextureId text(std::string_view utf8, const TextStyle& style) override;
    Vec2 textureSize(TextureId id) const override { return textures_.size(id); }
    void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    bool supportsFrameCapture() const override { return frames_[0] != nullptr; }
    // The frame so far, as a texture; drawing goes on into a fresh (cleared) canvas.
    TextureId captureFrame() override;
    void clear(Color color) override;
    void sceneChanged() override { textures_.sceneChanged(); }
    bool draws() const override { return true; }

    // Ends the frame; toScreen shows it on the renderer's output (a window), letterboxed.
    void finishFrame(bool toScreen);
    // Batches draws of one texture (see above); on by default on every renderer but the software one.
    void setBatching(bool on);
    bool batching() const { return batching_; }
    // The drawn canvas in pixels, and its pixels per reference pixel.
    Vec2 canvasPixels() const { return {float(canvasWidth_), float(canvasHeight_)}; }
    float pixelScale() const { return textures_.pixelScale(); }
    // The last finished frame (or, before any, the frame being drawn), at the canvas's pixel size.
    FramePixels readFrame();
    bool saveScreenshot(const std::string& path);
    // The GPU lost its textures (a phone's lost context): everything is made again on demand.
    void deviceReset();
    // In the background the GPU may not be touched: drawing does nothing, textures wait (ids and sizes
    // are still given out).
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }

    const SdlTextureCache& textures() const { return textures_; }

private:
    // Quads that stand upright on the screen go through the renderer's copy, much cheaper than
    // triangles on the software renderer. False when the quad is not one of them.
    bool drawUprightQuad(SDL_Texture* tex, const Vertex* v, int vertexCount, const int* indices, int indexCount);
    // On the software renderer: big textured triangles cut small into splitVertices_/splitIndices_.
    // False when none needed it.
    bool splitLargeTriangles(SDL_Texture* tex, int vertexCount, const int* indices, int indexCount);
    void openFrame();
    // Makes (or, with ids already given, makes again) the two canvases at canvasWidth_ x canvasHeight_.
    void makeFrameTargets();
    // Sizes the canvas to the renderer's output; true when it changed.
    bool fitCanvasToOutput();
    // Draws into a canvas, in reference pixels.
    void targetFrame(int index);
    // Hands the pending batch to the renderer. Called before anything that is not a draw of the same
    // texture: a clear, a capture, another texture, the end of the frame.
    void flushBatch();
    void addToBatch(int vertexCount, const int* indices, int indexCount);
    // An upright quad of a big picture: only its covered cells (sdlVertices_ holds the quad). False
    // when its texture coordinates do not allow it.
    bool addCoveredQuad(const TextureCoverage& coverage, const Vertex* quad);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SDL_Texture* frames_[2] = {nullptr, nullptr};
    TextureId frameIds_[2] = {0, 0};
    int current_ = 0;
    int lastFinished_ = -1;
    bool frameOpen_ = false;
    bool softwareTriangles_ = false;
    bool batching_ = false;
    bool suspended_ = false;
    int canvasWidth_ = kCanvasWidth, canvasHeight_ = kCanvasHeight;
    TextureId batchId_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    // Reused every draw: no allocation once grown.
    std::vector<SDL_Vertex> sdlVertices_;
    std::vector<SDL_Vertex> splitVertices_;
    std::vector<int> splitIndices_;
};

}  // namespace eng
