#pragma once
// Every texture the SDL renderer draws with, behind ids that stay good for the whole run: layers
// above keep the ids they were given (a label re-asks only when its text changes), so a texture may
// be dropped to save memory and is made again, under the same id, the next time it is drawn.
//
// - Images: an SVG is rasterised at the pixel size asked for, rounded up to steps of about 19 % so
//   that a sprite that scales slowly is not rasterised again every frame; a raster not drawn for a
//   while is dropped. PNGs (and other fixed images) are loaded as they are. A file that cannot be
//   read logs once and gives a magenta stand-in.
// - Texts: rasterised once per distinct text and style; at most kTextCapacity are kept as textures,
//   the least recently used dropped first. What a label is made of is kept for its id (a few bytes a
//   label), so the ids of a run's distinct labels cost memory, their pictures do not.
// - Pictures are made at the size they are drawn: the pixel scale (the drawn canvas's pixels per
//   1080p reference pixel) multiplies every SVG raster and every font size, while sizes are still
//   told in reference pixels, so that layouts never change with the window. A new scale drops every
//   picture; each is made again at the new scale when next drawn.
// - A scene change lets go of the pictures of the scene before: every picture not drawn from the
//   change until kSceneSettleFrames later is dropped then (a texture a phone's memory holds for
//   nothing). What both scenes draw is never made again; what the new scene shows only later (a
//   window opened, an enemy's first appearance) is made when it first shows, as on its first use.
// - After a lost device (a phone's GPU context) every texture is made again on demand; while the app
//   is in the background none is made at all (setSuspended).

#include "engine/render/render_backend.hpp"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Where a big picture has anything to draw, cell by cell: a layer of scenery is mostly empty, and a
// renderer without a GPU pays for every pixel of a quad, seen or not. A cell counts as covered when a
// texel within one texel of it is not fully transparent, so that linear filtering across its border
// loses nothing.
struct TextureCoverage {
    static constexpr int kCell = 32;  // texels
    static constexpr int kMinSide = 256;  // smaller pictures are drawn whole
    int width = 0, height = 0;        // texels
    int cellsX = 0, cellsY = 0;
    std::vector<uint8_t> covered;     // cellsX * cellsY, row by row from the top
    bool at(int cx, int cy) const { return covered[size_t(cy) * size_t(cellsX) + size_t(cx)] != 0; }
    static TextureCoverage of(const SDL_Surface& picture);
};

class SdlTextureCache {
public:
    static constexpr size_t kTextCapacity = 512;
    // SVGs are rasterised no larger than this on their longest side.
    static constexpr int kMaxRasterSize = 2048;
    // A raster not drawn for this many frames is dropped; checked every kEvictionPeriod frames.
    static constexpr uint64_t kRasterIdleFrames = 600;
    static constexpr uint64_t kEvictionPeriod = 300;
    static constexpr uint64_t kSceneSettleFrames = 60;

    SdlTextureCache(SDL_Renderer* renderer, std::string assetDir);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    TextureId image(std::string_view assetPath, int widthPx, int heightPx);
    TextureId text(std::string_view utf8, const TextStyle& style);
    // A texture made by the caller (the frame canvases); the cache owns it. After a lost device the
    // caller makes it again and hands it over with replace().
    TextureId adopt(SDL_Texture* texture);
    void replace(TextureId id, SDL_Texture* texture);

    // The texture to draw with, made again if it was dropped; nullptr for 0 or an unknown id.
    SDL_Texture* use(TextureId id);
    // In reference pixels (an SVG's raster and a text's picture divided by the pixel scale).
    Vec2 size(TextureId id) const;
    // An SVG raster's coverage once made, for pictures of at least TextureCoverage::kMinSide texels
    // on both sides; nullptr otherwise.
    const TextureCoverage* coverage(TextureId id) const;

    void setPixelScale(float scale);
    float pixelScale() const { return pixelScale_; }

    void endFrame();
    void sceneChanged();
    void deviceLost();
    // While the app is in the background the GPU may not be touched: ids and sizes are still handed
    // out, the textures are made once drawing resumes.
    void setSuspended(bool suspended) { suspended_ = suspended; }

    // The size an SVG is rasterised at for a wanted longest side.
    static int rasterBucket(int longestSidePx);

    struct Counts {
        uint64_t svgRasterisations = 0;
        uint64_t imageLoads = 0;
        uint64_t textRasterisations = 0;
    };
    const Counts& counts() const { return counts_; }
    size_t liveTextCount() const { return liveTexts_.size(); }
    // Textures held now (made and not dropped), and their pixels.
    size_t residentCount() const;
    uint64_t residentPixels() const;
    bool resident(TextureId id) const { return id > 0 && id <= slots_.size() && slots_[id - 1].texture != nullptr; }

private:
    struct ImageEntry;
    struct TextRecipe;
    // A text's key; it views the strings of its recipe, which never moves.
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
    enum class Kind : uint8_t { Image, Raster, Text, StandIn, Adopted };
    struct Slot {
        Kind kind;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        ImageEntry* image = nullptr;  // Image and Raster
        int bucket = 0;               // Raster
        TextRecipe* text = nullptr;   // Text
        uint64_t lastUsedFrame = 0;
        uint32_t lastUsedScene = 0;
        TextureCoverage coverage{};   // Raster, when big enough
        bool inLiveTexts = false;
        std::list<uint32_t>::iterator livePosition{};
    };

    TextureId addSlot(Slot slot);
    // Makes the slot's texture if it has none (while suspended: learns its size only). False when its
    // picture cannot be made at all.
    bool prepare(Slot& slot);
    SDL_Surface* pictureFor(const Slot& slot);
    SDL_Surface* loadImage(const ImageEntry& entry);
    SDL_Surface* rasteriseSvg(const ImageEntry& entry, int bucket);
    SDL_Surface* rasteriseText(const TextRecipe& recipe);
    SDL_Surface* makeStandIn();
    void markMissing(ImageEntry& entry, const std::string& reason);
    TextureId standIn();
    ImageEntry& imageEntry(std::string_view assetPath);
    TTF_Font* font(const std::string& name, int size);
    void touchText(uint32_t index);
    // A reference-pixel length at the pixel scale.
    int scaled(int referencePx) const;
    void dropTexture(Slot& slot);

    SDL_Renderer* renderer_;
    std::string assetDir_;
    // A whole asset folder missing is reported once by whoever chose it; a line per file would bury it.
    bool assetDirMissing_ = false;
    bool ttfReady_ = false;

    std::vector<Slot> slots_;
    std::unordered_map<std::string_view, std::unique_ptr<ImageEntry>> images_;
    std::unordered_map<TextKey, TextureId, TextKeyHash> texts_;
    std::vector<std::unique_ptr<TextRecipe>> textRecipes_;
    std::list<uint32_t> liveTexts_;  // slots of texts with a texture, most recently used first
    std::unordered_map<std::string, TTF_Font*> fonts_;  // "DejaVuSans@32"; nullptr = could not open
    TextureId standIn_ = 0;
    uint64_t frameNumber_ = 0;
    uint32_t scene_ = 0;            // counts scene changes
    uint64_t sceneSweepFrame_ = 0;  // 0: no sweep due
    bool suspended_ = false;
    float pixelScale_ = 1.0f;
    Counts counts_;
};

}  // namespace eng
