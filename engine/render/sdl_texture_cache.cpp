/*
 * Turns asset paths and styled strings into slots of one growing array; an id is a slot's index
 * plus one, so 0 can mean nothing and no slot is ever removed. image() and text() find or create a
 * slot, prepare() fills it from the surface that pictureFor() makes, and use() runs prepare()
 * again whenever the texture has been dropped. Textures go through dropTexture(), which keeps the
 * text recency list in step. endFrame() advances the frame counter that idle times and the scene
 * sweep are measured by.
 */
#include "engine/render/sdl_texture_cache.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/asset_files.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Red is the top byte and alpha the lowest, so opaque red is 0xFF0000FF. Text keys use this form,
// so colours that round to the same bytes share a picture.
uint32_t packColor(Color c) {
    return uint32_t(channel(c.r)) << 24 | uint32_t(channel(c.g)) << 16 | uint32_t(channel(c.b)) << 8 | channel(c.a);
}

bool endsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view ext = path.substr(path.size() - 4);
    return ext == ".svg" || ext == ".SVG";
}

// A sprite's SVG is a few hundred kilobytes at most; anything far larger is not one of ours.
constexpr size_t kMaxSvgBytes = 16u << 20;

// A number attribute of the first <svg> tag ("" when absent).
std::string_view svgAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, or "width" would be found inside "stroke-width".
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(i + 1, end - i - 1);
    }
    return {};
}

// Whether the rasteriser will find a size: SDL_image 2.6 leaks the parsed picture of an SVG whose
// size comes out as zero (a broken or truncated file), so such files never reach it.
bool svgHasSize(std::string_view bytes) {
    const size_t open = bytes.find("<svg");
    if (open == std::string_view::npos) return false;
    const size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = bytes.substr(open, close - open);
    // strtof reads the leading number and ignores a unit: "64px" gives 64, while an absent
    // attribute gives 0 and fails.
    auto positive = [](std::string_view text) { return std::strtof(std::string(text).c_str(), nullptr) > 0.0f; };
    if (positive(svgAttribute(tag, "width")) && positive(svgAttribute(tag, "height"))) return true;
    float x, y, w, h;
    const std::string box(svgAttribute(tag, "viewBox"));
    // "0 0 64 32" and "0,0,64,32" both give w = 64 and h = 32. The count is tested first, so w and
    // h are read only once all four numbers are set.
    return std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4 && w > 0 && h > 0;
}

// Takes over the surface and frees it whether or not the upload works. Null passes through, so a
// failed load can be handed straight in.
SDL_Texture* textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

TextureCoverage TextureCoverage::of(const SDL_Surface& picture) {
    TextureCoverage c;
    const SDL_PixelFormat* f = picture.format;
    // Rows are read below as 32-bit texels and tested by their alpha bits, so other formats return
    // an empty coverage, which coverage() reports as nullptr.
    if (picture.w < kMinSide || picture.h < kMinSide || !f || f->BytesPerPixel != 4 || f->Amask == 0) return c;
    c.width = picture.w;
    c.height = picture.h;
    // Rounded up so that a partial last cell counts: 300 texels give 10 cells, the last one 12
    // texels wide.
    c.cellsX = (picture.w + kCell - 1) / kCell;
    c.cellsY = (picture.h + kCell - 1) / kCell;
    c.covered.assign(size_t(c.cellsX) * size_t(c.cellsY), 0);
    auto mark = [&c](int x, int y) {
        // The bounds test lets the neighbour loop below step over the picture's edge without harm.
        if (x >= 0 && y >= 0 && x < c.width && y < c.height) c.covered[size_t(y / kCell) * size_t(c.cellsX) + size_t(x / kCell)] = 1;
    };
    for (int y = 0; y < picture.h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so the row's start is worked
        // out in bytes before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture.pixels) + size_t(y) * size_t(picture.pitch));
        const bool edgeRow = y % kCell == 0 || y % kCell == kCell - 1;
        for (int x = 0; x < picture.w; ++x) {
            if ((row[x] & f->Amask) == 0) continue;
            mark(x, y);
            // A texel on a cell's border also shows, filtered, in the cells beside it.
            if (x % kCell == 0 || x % kCell == kCell - 1 || edgeRow)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) mark(x + dx, y + dy);
        }
    }
    return c;
}

// Slots and the map's key point into an entry, so it lives on the heap behind a unique_ptr and
// stays put when the map grows.
struct SdlTextureCache::ImageEntry {
    std::string path;  // the map's key views this string
    bool missing = false;
    bool svg = false;
    std::string svgBytes;                                 // kept to rasterise at new sizes
    TextureId fixed = 0;                                  // a PNG (or other fixed-size image)
    std::vector<std::pair<int, TextureId>> rasters;       // an SVG at each size step asked for
};

// Size and wrap are in reference pixels, so a key stays the same when the pixel scale changes and
// only the picture is remade.
struct SdlTextureCache::TextRecipe {
    std::string text, font;
    int size;
    Color color;
    uint32_t rgba;
    int wrap;
    TextKey key() const { return {text, font, size, rgba, wrap}; }
};

size_t SdlTextureCache::TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.font));
    // The fields may overlap, as a wrap of 4096 reaches the bits of the size. That costs a
    // collision at most, because equality compares the fields themselves.
    mix(uint64_t(k.rgba) << 32 ^ uint64_t(uint32_t(k.size)) << 12 ^ uint64_t(uint32_t(k.wrap)));
    return h;
}

// A failed TTF_Init is not fatal: font() then gives nullptr for every name, and text() returns 0.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::string assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {
    assetDirMissing_ = !assetFolderExists(assetDir_);
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        log::error(std::string("Text cannot be drawn (") + TTF_GetError() + ")");
}

// The renderer must still exist here, since the textures belong to it. Fonts are closed before
// TTF_Quit, which runs only if the matching TTF_Init succeeded.
SdlTextureCache::~SdlTextureCache() {
    for (Slot& s : slots_) dropTexture(s);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

// --- slots ---

TextureId SdlTextureCache::addSlot(Slot slot) {
    slots_.push_back(std::move(slot));
    return static_cast<TextureId>(slots_.size());
}

// Width and height are left alone, so size() still answers for a dropped picture. The list entry
// must go too, since liveTexts_ holds only texts that have a texture.
void SdlTextureCache::dropTexture(Slot& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    if (s.inLiveTexts) {
        liveTexts_.erase(s.livePosition);
        s.inLiveTexts = false;
    }
}

bool SdlTextureCache::prepare(Slot& s) {
    if (s.texture) return true;
    // While suspended, a slot whose size is known needs no picture at all; one with no size yet
    // still has its picture made in memory to measure it.
    SDL_Surface* picture = s.width > 0 && suspended_ ? nullptr : pictureFor(s);
    if (suspended_) {
        // No GPU work now; the size is known at once all the same, for the layout of whoever asked.
        if (picture) {
            s.width = picture->w;
            s.height = picture->h;
            SDL_FreeSurface(picture);
        }
        return s.width > 0;
    }
    // Coverage has to be taken before textureFrom(), which frees the surface.
    if (s.kind == Kind::Raster && picture) s.coverage = TextureCoverage::of(*picture);
    s.texture = textureFrom(renderer_, picture);
    if (!s.texture) return false;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &s.width, &s.height);
    return true;
}

// The frame and scene are stamped even when no texture comes of it. While suspended, prepare() can
// succeed with the size alone, hence the second test for a texture.
SDL_Texture* SdlTextureCache::use(TextureId id) {
    if (id == 0 || id > slots_.size()) return nullptr;
    const uint32_t index = id - 1;
    Slot& s = slots_[index];
    s.lastUsedFrame = frameNumber_;
    s.lastUsedScene = scene_;
    if (!prepare(s) || !s.texture) return nullptr;
    if (s.kind == Kind::Text) touchText(index);
    return s.texture;
}

Vec2 SdlTextureCache::size(TextureId id) const {
    if (id == 0 || id > slots_.size()) return {};
    const Slot& s = slots_[id - 1];
    const bool scaled = s.kind == Kind::Raster || s.kind == Kind::Text;
    const float k = scaled ? pixelScale_ : 1.0f;
    return {float(s.width) / k, float(s.height) / k};
}

const TextureCoverage* SdlTextureCache::coverage(TextureId id) const {
    if (id == 0 || id > slots_.size()) return nullptr;
    const Slot& s = slots_[id - 1];
    return s.texture && !s.coverage.covered.empty() ? &s.coverage : nullptr;
}

void SdlTextureCache::setPixelScale(float scale) {
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(scale > 0) || scale == pixelScale_) return;
    pixelScale_ = scale;
    for (Slot& s : slots_) {
        if (s.kind != Kind::Raster && s.kind != Kind::Text) continue;
        dropTexture(s);
        s.width = s.height = 0;  // learnt again from the new picture
    }
}

int SdlTextureCache::scaled(int referencePx) const {
    if (pixelScale_ == 1.0f) return referencePx;
    // At a scale of 1.25, 10 becomes 12.5 and rounds to 13. The floor of 1 keeps a small length
    // from vanishing.
    return std::max(1, static_cast<int>(std::lround(float(referencePx) * pixelScale_)));
}

// The caller owns the surface returned. Nothing called from here may add a slot, because prepare()
// holds a reference into slots_ meanwhile.
SDL_Surface* SdlTextureCache::pictureFor(const Slot& s) {
    switch (s.kind) {
        case Kind::Image: return loadImage(*s.image);
        case Kind::Raster: return rasteriseSvg(*s.image, s.bucket);
        case Kind::Text: return rasteriseText(*s.text);
        case Kind::StandIn: return makeStandIn();
        case Kind::Adopted: return nullptr;  // its owner hands it over again
    }
    return nullptr;
}

TextureId SdlTextureCache::adopt(SDL_Texture* texture) {
    Slot s{Kind::Adopted};
    s.texture = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &s.width, &s.height);
    return addSlot(std::move(s));
}

// The old texture is destroyed first, so the new one must be a different texture. The id stays the
// same for whoever holds it.
void SdlTextureCache::replace(TextureId id, SDL_Texture* texture) {
    if (id == 0 || id > slots_.size()) return;
    Slot& s = slots_[id - 1];
    dropTexture(s);
    s.texture = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &s.width, &s.height);
}

void SdlTextureCache::sceneChanged() {
    ++scene_;
    // A change at frame 100 sets the sweep for frame 160; another change before then moves it
    // later, so one sweep serves both.
    sceneSweepFrame_ = frameNumber_ + kSceneSettleFrames;
}

size_t SdlTextureCache::residentCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.texture != nullptr; }));
}

uint64_t SdlTextureCache::residentPixels() const {
    uint64_t n = 0;
    for (const Slot& s : slots_)
        if (s.texture) n += uint64_t(s.width) * uint64_t(s.height);
    return n;
}

void SdlTextureCache::endFrame() {
    ++frameNumber_;
    if (sceneSweepFrame_ != 0 && frameNumber_ >= sceneSweepFrame_) {
        sceneSweepFrame_ = 0;
        for (Slot& s : slots_) {
            const bool own = s.kind == Kind::Image || s.kind == Kind::Raster || s.kind == Kind::Text;
            if (own && s.texture && s.lastUsedScene != scene_) dropTexture(s);
        }
    }
    // A raster last used in frame 10 has been idle for 590 frames at the check in frame 600, so it
    // stays until the check in frame 900.
    if (frameNumber_ % kEvictionPeriod != 0) return;
    for (Slot& s : slots_) {
        if (s.kind == Kind::Raster && s.texture && frameNumber_ - s.lastUsedFrame >= kRasterIdleFrames) dropTexture(s);
    }
}

// Adopted slots are emptied as well and give nullptr until replace() fills them. Sizes are kept,
// so layouts hold meanwhile.
void SdlTextureCache::deviceLost() {
    for (Slot& s : slots_) dropTexture(s);
}

// --- images ---

int SdlTextureCache::rasterBucket(int longestSidePx) {
    const int wanted = std::clamp(longestSidePx, 1, kMaxRasterSize);
    if (wanted <= 8) return 8;
    // Quarter steps on a doubling scale: 8, 10, 12, 14, 16, 20, 23, 27, 32, ...
    const double step = std::ceil(std::log2(double(wanted)) * 4.0 - 1e-9);
    // For 100, log2 times 4 is about 26.6, so the step is 27 and 2^6.75, about 107.6, gives 108.
    // The small subtractions stop rounding noise from pushing an exact step such as 16 up to the
    // next one.
    const int bucket = static_cast<int>(std::ceil(std::exp2(step / 4.0) - 1e-9));
    return std::clamp(std::max(bucket, wanted), 8, kMaxRasterSize);
}

void SdlTextureCache::markMissing(ImageEntry& entry, const std::string& reason) {
    if (entry.missing) return;
    entry.missing = true;
    entry.svgBytes.clear();
    if (!assetDirMissing_) log::warn("Image " + entry.path + " could not be loaded (" + reason + "): drawn as a magenta stand-in");
}

SdlTextureCache::ImageEntry& SdlTextureCache::imageEntry(std::string_view assetPath) {
    if (auto it = images_.find(assetPath); it != images_.end()) return *it->second;
    auto entry = std::make_unique<ImageEntry>();
    entry->path = std::string(assetPath);
    ImageEntry& e = *entry;
    // The key must view e.path, not the caller's string, which may not outlive the call. The view
    // stays valid because moving the unique_ptr does not move the entry.
    images_.emplace(std::string_view(e.path), std::move(entry));

    if (endsWithSvg(assetPath)) {
        e.svg = readAssetFile(assetDir_ + "/" + e.path, e.svgBytes, kMaxSvgBytes);
        if (!e.svg)
            markMissing(e, "no such file");
        else if (!svgHasSize(e.svgBytes))
            markMissing(e, "no width and height in its svg tag");
    } else {
        // A fixed image is loaded at once, so its size and any failure are known on the first
        // request; an SVG waits until image() knows the raster size.
        Slot s{Kind::Image};
        s.image = &e;
        e.fixed = addSlot(std::move(s));
        if (!prepare(slots_[e.fixed - 1])) markMissing(e, IMG_GetError());
    }
    return e;
}

SDL_Surface* SdlTextureCache::loadImage(const ImageEntry& entry) {
    if (entry.missing) return nullptr;
    SDL_Surface* picture = IMG_Load((assetDir_ + "/" + entry.path).c_str());
    if (picture) ++counts_.imageLoads;
    return picture;
}

SDL_Surface* SdlTextureCache::rasteriseSvg(const ImageEntry& entry, int bucket) {
    if (entry.missing) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(entry.svgBytes.data(), static_cast<int>(entry.svgBytes.size()));
    // The side bounds a square box in which the picture keeps its proportions. The cap is applied
    // again after scaling: a bucket of 1449 at scale 1.5 would be 2174 and is held to 2048.
    const int side = std::min(scaled(bucket), kMaxRasterSize);
    SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, side, side) : nullptr;
    // The loader does not close the stream. Closing it leaves svgBytes untouched, ready for the
    // next size.
    if (rw) SDL_RWclose(rw);
    if (picture) ++counts_.svgRasterisations;
    return picture;
}

SDL_Surface* SdlTextureCache::makeStandIn() {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (picture) SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 0, 255, 255));
    return picture;
}

TextureId SdlTextureCache::standIn() {
    if (standIn_ == 0) standIn_ = addSlot(Slot{Kind::StandIn});
    return standIn_;
}

// Only the longer side picks the raster, so requests for 64 by 100 and 105 by 40 of the same SVG
// share the one at 108.
TextureId SdlTextureCache::image(std::string_view assetPath, int widthPx, int heightPx) {
    if (assetPath.empty()) return 0;
    ImageEntry& entry = imageEntry(assetPath);
    if (entry.missing) return standIn();
    if (!entry.svg) return entry.fixed;

    const int bucket = rasterBucket(std::max(widthPx, heightPx));
    for (const auto& [size, id] : entry.rasters)
        if (size == bucket) return id;
    Slot s{Kind::Raster};
    s.image = &entry;
    s.bucket = bucket;
    const TextureId id = addSlot(std::move(s));
    if (!prepare(slots_[id - 1])) {
        markMissing(entry, IMG_GetError());
        return standIn();
    }
    // Recorded only after success, so the search above never returns a raster that failed.
    entry.rasters.emplace_back(bucket, id);
    return id;
}

// --- text ---

TTF_Font* SdlTextureCache::font(const std::string& name, int size) {
    const std::string key = name + "@" + std::to_string(size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = assetDir_ + "/fonts/" + name + ".ttf";
    TTF_Font* f = ttfReady_ ? TTF_OpenFont(file.c_str(), size) : nullptr;
    if (!f && ttfReady_ && !assetDirMissing_) log::warn("Font " + file + " could not be opened (" + TTF_GetError() + "): its texts are not drawn");
    fonts_.emplace(key, f);
    return f;
}

SDL_Surface* SdlTextureCache::rasteriseText(const TextRecipe& r) {
    TTF_Font* f = font(r.font, scaled(r.size));
    if (!f) return nullptr;
    const SDL_Color fg{channel(r.color.r), channel(r.color.g), channel(r.color.b), channel(r.color.a)};
    // Wrap width grows with the font size, so lines break at about the same words at any scale:
    // size 20 and wrap 200 become 30 and 300 at 1.5. A wrap of 0 breaks only at line feeds.
    const int wrap = r.wrap > 0 ? scaled(r.wrap) : 0;
    SDL_Surface* picture = TTF_RenderUTF8_Blended_Wrapped(f, r.text.c_str(), fg, static_cast<Uint32>(wrap));
    if (picture) ++counts_.textRasterisations;
    return picture;
}

void SdlTextureCache::touchText(uint32_t index) {
    Slot& s = slots_[index];
    if (s.inLiveTexts) {
        // Splicing moves the node itself, so livePosition stays valid.
        liveTexts_.splice(liveTexts_.begin(), liveTexts_, s.livePosition);
        return;
    }
    // The new text is not in the list yet, so it cannot evict itself. dropTexture() takes the old
    // one out, which keeps the list within capacity.
    if (liveTexts_.size() >= kTextCapacity) dropTexture(slots_[liveTexts_.back()]);
    liveTexts_.push_front(index);
    s.livePosition = liveTexts_.begin();
    s.inLiveTexts = true;
}

TextureId SdlTextureCache::text(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty() || style.size <= 0) return 0;
    // This key views the caller's strings and serves only the lookup; the stored key views the
    // recipe's copies. A negative wrap becomes 0, so both find the same entry.
    const TextKey key{utf8, style.font, style.size, packColor(style.color), std::max(style.wrapWidth, 0)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        // Asking counts as use: it moves the text to the front and remakes its picture if that was
        // evicted.
        use(it->second);
        return it->second;
    }
    if (!font(style.font, style.size)) return 0;

    auto recipe = std::make_unique<TextRecipe>(
        TextRecipe{std::string(utf8), style.font, style.size, style.color, key.rgba, key.wrap});
    Slot s{Kind::Text};
    s.text = recipe.get();
    const TextureId id = addSlot(std::move(s));
    texts_.emplace(recipe->key(), id);
    textRecipes_.push_back(std::move(recipe));
    // Made now rather than at the first draw, so that size() can answer as soon as the caller has
    // the id.
    use(id);
    return id;
}

}  // namespace eng
