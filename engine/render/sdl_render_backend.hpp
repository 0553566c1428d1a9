#pragma once
// The real renderer, over an SDL_Renderer (a window's, or a software one on a surface for headless
// screenshots).
//
// Every frame is drawn on a canvas-sized target texture (1920x1080), not on the screen itself: a
// full-screen post effect can then take the finished frame as a texture (captureFrame) and draw it
// back displaced, and a screenshot reads the canvas at its own size whatever the window's. finishFrame
// puts the frame on the screen, letterboxed by the renderer's logical size.
//
// Textures: SVG sprites are rasterised at the pixel size asked for, rounded up to steps of about 19 %
// so that a sprite that scales slowly is not rasterised again every frame; PNGs are loaded as they
// are. Text labels are rasterised once per distinct text and style and kept in a bounded cache with
// the least recently used label dropped first. Ids of dropped textures go stale and draw nothing.

#include "engine/render/render_backend.hpp"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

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
    static constexpr size_t kTextCacheCapacity = 512;
    // SVGs are rasterised no larger than this on their longest side.
    static constexpr int kMaxRasterSize = 2048;

    // Draws through `renderer`, which must outlive the backend. Images and fonts are found under assetDir.
    SdlRenderBackend(SDL_Renderer* renderer, std::string assetDir);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TextureId texture(std::string_view assetPath, int widthPx, int heightPx) override;
    TextureId text(std::string_view utf8, const TextStyle& style) override;
    Vec2 textureSize(TextureId id) const override;
    void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    bool supportsFrameCapture() const override { return frames_[0] != nullptr; }
    // The frame so far, as a texture; drawing goes on into a fresh (cleared) canvas.
    TextureId captureFrame() override;
    void clear(Color color) override;
    bool draws() const override { return true; }

    // Ends the frame; toScreen shows it on the renderer's output (a window), letterboxed.
    void finishFrame(bool toScreen);
    // The last finished frame (or, before any, the frame being drawn), at canvas size.
    FramePixels readFrame();
    bool saveScreenshot(const std::string& path);
    // The GPU lost its textures (a phone's lost context): drop everything, make it again on demand.
    void deviceReset();

    // The size an SVG is rasterised at for a wanted longest side (tests and the bucketing rule).
    static int rasterBucket(int longestSidePx);

    struct Counts {
        uint64_t svgRasterisations = 0;
        uint64_t imageLoads = 0;
        uint64_t textRasterisations = 0;
    };
    const Counts& counts() const { return counts_; }
    size_t cachedTextCount() const { return textLru_.size(); }

private:
    struct Slot;
    struct ImageEntry;
    // A text label's cache key; it views the strings of its TextEntry (list nodes never move).
    struct TextKey {
        std::string_view text, font;
        int size;
        uint32_t rgba;
        int wrap;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const;
    };
    struct TextEntry;

    TextureId addSlot(SDL_Texture* texture);
    void freeSlot(TextureId id);
    SDL_Texture* resolve(TextureId id) const;
    ImageEntry& imageEntry(std::string_view assetPath);
    TextureId rasteriseSvg(ImageEntry& entry, int bucket);
    TextureId standIn();
    TTF_Font* font(const std::string& name, int size);
    // Quads that stand upright on the screen go through the renderer's copy, much cheaper than
    // triangles on the software renderer. False when the quad is not one of them.
    bool drawUprightQuad(SDL_Texture* tex, const Vertex* v, int vertexCount, const int* indices, int indexCount);
    void openFrame();
    void makeFrameTargets();
    void destroyAll();
    void evictUnusedRasters();

    SDL_Renderer* renderer_;
    std::string assetDir_;
    bool ttfReady_ = false;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<std::string_view, std::unique_ptr<ImageEntry>> images_;
    TextureId standIn_ = 0;

    std::list<TextEntry> textLru_;  // most recently used first
    std::unordered_map<TextKey, std::list<TextEntry>::iterator, TextKeyHash> texts_;
    std::unordered_map<std::string, TTF_Font*> fonts_;  // "DejaVuSans@32"; nullptr = could not open

    SDL_Texture* frames_[2] = {nullptr, nullptr};
    TextureId frameIds_[2] = {0, 0};
    int current_ = 0;
    int lastFinished_ = -1;
    bool frameOpen_ = false;
    uint64_t frameNumber_ = 0;

    std::vector<SDL_Vertex> sdlVertices_;  // reused every draw: no allocation once grown
    Counts counts_;
};

}  // namespace eng
