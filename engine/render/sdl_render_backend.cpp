#include "engine/render/sdl_render_backend.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Ids carry a generation in their top bits so that the id of a dropped texture never names its
// successor in the same slot.
constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

// Rasters of a sprite that has not been drawn for this many frames are dropped (it may have been
// scaling through sizes it will not use again); checked every kEvictionPeriod frames.
constexpr uint64_t kRasterIdleFrames = 600;
constexpr uint64_t kEvictionPeriod = 300;

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t packColor(Color c) {
    return uint32_t(channel(c.r)) << 24 | uint32_t(channel(c.g)) << 16 | uint32_t(channel(c.b)) << 8 | channel(c.a);
}

bool endsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view ext = path.substr(path.size() - 4);
    return ext == ".svg" || ext == ".SVG";
}

std::string readWholeFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void prepareTexture(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

}  // namespace

struct SdlRenderBackend::Slot {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint32_t generation = 0;
};

struct SdlRenderBackend::ImageEntry {
    std::string path;  // the map's key views this string
    bool missing = false;
    bool svg = false;
    std::string svgBytes;
    TextureId image = 0;  // a PNG (or other fixed-size image)
    struct Raster {
        int bucket;
        TextureId id;
        uint64_t lastUsedFrame;
    };
    std::vector<Raster> rasters;  // an SVG at each size it was asked for
};

size_t SdlRenderBackend::TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<std::string_view>{}(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= (uint64_t(k.rgba) << 20 ^ uint64_t(k.size) << 8 ^ uint64_t(k.wrap)) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

struct SdlRenderBackend::TextEntry {
    std::string text, font;
    int size;
    uint32_t rgba;
    int wrap;
    TextureId id;
    TextKey key() const { return {text, font, size, rgba, wrap}; }
};

FramePixels::Pixel FramePixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::string assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        log::error(std::string("Text cannot be drawn (") + TTF_GetError() + ")");
    makeFrameTargets();
}

SdlRenderBackend::~SdlRenderBackend() {
    destroyAll();
    if (ttfReady_) TTF_Quit();
}

// --- slots ---

TextureId SdlRenderBackend::addSlot(SDL_Texture* texture) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.texture = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &s.width, &s.height);
    return (s.generation & kGenerationMask) << kIndexBits | (index + 1);
}

void SdlRenderBackend::freeSlot(TextureId id) {
    const uint32_t index = (id & kIndexMask) - 1;
    if (index >= slots_.size()) return;
    Slot& s = slots_[index];
    if (s.texture) SDL_DestroyTexture(s.texture);
    s = Slot{nullptr, 0, 0, s.generation + 1};
    freeSlots_.push_back(index);
}

SDL_Texture* SdlRenderBackend::resolve(TextureId id) const {
    if (id == 0) return nullptr;
    const uint32_t index = (id & kIndexMask) - 1;
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if ((s.generation & kGenerationMask) != (id >> kIndexBits)) return nullptr;
    return s.texture;
}

Vec2 SdlRenderBackend::textureSize(TextureId id) const {
    if (!resolve(id)) return {};
    const Slot& s = slots_[(id & kIndexMask) - 1];
    return {float(s.width), float(s.height)};
}

// --- images ---

int SdlRenderBackend::rasterBucket(int longestSidePx) {
    const int wanted = std::clamp(longestSidePx, 1, kMaxRasterSize);
    if (wanted <= 8) return 8;
    // Quarter steps on a doubling scale: 8, 10, 12, 14, 16, 20, 23, 27, 32, ...
    const double step = std::ceil(std::log2(double(wanted)) * 4.0 - 1e-9);
    const int bucket = static_cast<int>(std::ceil(std::exp2(step / 4.0) - 1e-9));
    return std::clamp(std::max(bucket, wanted), 8, kMaxRasterSize);
}

SdlRenderBackend::ImageEntry& SdlRenderBackend::imageEntry(std::string_view assetPath) {
    if (auto it = images_.find(assetPath); it != images_.end()) return *it->second;

    auto entry = std::make_unique<ImageEntry>();
    entry->path = std::string(assetPath);
    const std::string file = assetDir_ + "/" + entry->path;
    if (endsWithSvg(assetPath)) {
        bool ok = false;
        entry->svgBytes = readWholeFile(file, ok);
        entry->svg = ok;
        entry->missing = !ok;
    } else {
        SDL_Surface* surface = IMG_Load(file.c_str());
        SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (surface) SDL_FreeSurface(surface);
        if (tex) {
            prepareTexture(tex);
            entry->image = addSlot(tex);
            ++counts_.imageLoads;
        } else {
            entry->missing = true;
        }
    }
    if (entry->missing) log::warn("Image " + entry->path + " could not be loaded: drawn as a magenta stand-in");
    ImageEntry& ref = *entry;
    images_.emplace(std::string_view(ref.path), std::move(entry));
    return ref;
}

TextureId SdlRenderBackend::rasteriseSvg(ImageEntry& entry, int bucket) {
    SDL_RWops* rw = SDL_RWFromConstMem(entry.svgBytes.data(), static_cast<int>(entry.svgBytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, bucket, bucket) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!tex) {
        log::warn("Image " + entry.path + " could not be rasterised (" + SDL_GetError() +
                  "): drawn as a magenta stand-in");
        entry.missing = true;
        entry.svgBytes.clear();
        return 0;
    }
    prepareTexture(tex);
    ++counts_.svgRasterisations;
    return addSlot(tex);
}

TextureId SdlRenderBackend::standIn() {
    if (resolve(standIn_)) return standIn_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return 0;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tex) return 0;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    standIn_ = addSlot(tex);
    return standIn_;
}

TextureId SdlRenderBackend::texture(std::string_view assetPath, int widthPx, int heightPx) {
    if (assetPath.empty()) return 0;
    ImageEntry& entry = imageEntry(assetPath);
    if (entry.missing) return standIn();
    if (!entry.svg) return entry.image;

    const int bucket = rasterBucket(std::max(widthPx, heightPx));
    for (auto& r : entry.rasters) {
        if (r.bucket == bucket) {
            r.lastUsedFrame = frameNumber_;
            return r.id;
        }
    }
    const TextureId id = rasteriseSvg(entry, bucket);
    if (id == 0) return standIn();
    entry.rasters.push_back({bucket, id, frameNumber_});
    return id;
}

void SdlRenderBackend::evictUnusedRasters() {
    for (auto& [path, entry] : images_) {
        std::erase_if(entry->rasters, [&](const ImageEntry::Raster& r) {
            if (frameNumber_ - r.lastUsedFrame < kRasterIdleFrames) return false;
            freeSlot(r.id);
            return true;
        });
    }
}

// --- text ---

TTF_Font* SdlRenderBackend::font(const std::string& name, int size) {
    const std::string key = name + "@" + std::to_string(size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = assetDir_ + "/fonts/" + name + ".ttf";
    TTF_Font* f = ttfReady_ ? TTF_OpenFont(file.c_str(), size) : nullptr;
    if (!f && ttfReady_) log::warn("Font " + file + " could not be opened (" + TTF_GetError() + "): its texts are not drawn");
    fonts_.emplace(key, f);
    return f;
}

TextureId SdlRenderBackend::text(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty() || style.size <= 0) return 0;
    const TextKey key{utf8, style.font, style.size, packColor(style.color), std::max(style.wrapWidth, 0)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        textLru_.splice(textLru_.begin(), textLru_, it->second);
        return it->second->id;
    }

    TTF_Font* f = font(style.font, style.size);
    if (!f) return 0;
    const std::string text(utf8);
    const SDL_Color fg{channel(style.color.r), channel(style.color.g), channel(style.color.b), channel(style.color.a)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, static_cast<Uint32>(key.wrap));
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!tex) return 0;
    prepareTexture(tex);
    ++counts_.textRasterisations;

    if (textLru_.size() >= kTextCacheCapacity) {
        TextEntry& oldest = textLru_.back();
        texts_.erase(oldest.key());
        freeSlot(oldest.id);
        textLru_.pop_back();
    }
    textLru_.push_front({text, style.font, style.size, key.rgba, key.wrap, addSlot(tex)});
    texts_.emplace(textLru_.front().key(), textLru_.begin());
    return textLru_.front().id;
}

// --- drawing ---

void SdlRenderBackend::makeFrameTargets() {
    for (int i = 0; i < 2; ++i) {
        frames_[i] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvasWidth,
                                       kCanvasHeight);
        if (!frames_[i]) break;
        SDL_SetTextureBlendMode(frames_[i], SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frames_[i], SDL_ScaleModeLinear);
        frameIds_[i] = addSlot(frames_[i]);
        SDL_SetRenderTarget(renderer_, frames_[i]);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (!frames_[0] || !frames_[1]) {
        // Drawing straight on the screen still works; only the post effects go without.
        log::warn(std::string("No off-screen canvas (") + SDL_GetError() + "): full-screen effects are off");
        for (int i = 0; i < 2; ++i) {
            if (frameIds_[i]) freeSlot(frameIds_[i]);  // also destroys the texture
            frames_[i] = nullptr;
            frameIds_[i] = 0;
        }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    current_ = 0;
    lastFinished_ = -1;
    frameOpen_ = false;
}

void SdlRenderBackend::openFrame() {
    if (frameOpen_) return;
    frameOpen_ = true;
    current_ = 0;
    if (frames_[0]) SDL_SetRenderTarget(renderer_, frames_[0]);
}

void SdlRenderBackend::clear(Color color) {
    openFrame();
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    if (!vertices || vertexCount <= 0) return;
    SDL_Texture* tex = resolve(texture);
    if (texture != 0 && !tex) return;  // a dropped texture: nothing rather than a flat-coloured block
    openFrame();
    if (drawUprightQuad(tex, vertices, vertexCount, indices, indexCount)) return;
    if (sdlVertices_.size() < size_t(vertexCount)) sdlVertices_.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        sdlVertices_[size_t(i)] = SDL_Vertex{{v.position.x, v.position.y},
                                             {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                                             {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), vertexCount, indices, indices ? indexCount : 0);
}

bool SdlRenderBackend::drawUprightQuad(SDL_Texture* tex, const Vertex* v, int vertexCount, const int* indices,
                                       int indexCount) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || !indices || !std::equal(indices, indices + 6, kQuadIndices)) return false;
    auto same = [](float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; };
    constexpr float kPx = 0.01f, kUv = 1e-6f;
    if (!same(v[0].position.y, v[1].position.y, kPx) || !same(v[3].position.y, v[2].position.y, kPx) ||
        !same(v[0].position.x, v[3].position.x, kPx) || !same(v[1].position.x, v[2].position.x, kPx))
        return false;
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    const Vec2 p0 = v[0].position, p2 = v[2].position;
    const SDL_FRect dst{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x), std::fabs(p2.y - p0.y)};
    const Color c = v[0].color;

    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    if (!same(v[0].uv.y, v[1].uv.y, kUv) || !same(v[3].uv.y, v[2].uv.y, kUv) || !same(v[0].uv.x, v[3].uv.x, kUv) ||
        !same(v[1].uv.x, v[2].uv.x, kUv))
        return false;
    const Vec2 t0 = v[0].uv, t2 = v[2].uv;
    auto inUnit = [](float t) { return t >= -kUv && t <= 1.0f + kUv; };
    if (!inUnit(t0.x) || !inUnit(t0.y) || !inUnit(t2.x) || !inUnit(t2.y)) return false;

    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const bool whole = std::min(t0.x, t2.x) <= kUv && std::max(t0.x, t2.x) >= 1 - kUv && std::min(t0.y, t2.y) <= kUv &&
                       std::max(t0.y, t2.y) >= 1 - kUv;
    const SDL_Rect src{int(std::lround(std::min(t0.x, t2.x) * float(w))), int(std::lround(std::min(t0.y, t2.y) * float(h))),
                       int(std::lround(std::fabs(t2.x - t0.x) * float(w))), int(std::lround(std::fabs(t2.y - t0.y) * float(h)))};
    if (!whole && (src.w <= 0 || src.h <= 0)) return true;
    // The picture runs against the screen where the corners and the texture coordinates disagree.
    int flip = SDL_FLIP_NONE;
    if ((p2.x > p0.x) != (t2.x > t0.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p2.y > p0.y) != (t2.y > t0.y)) flip |= SDL_FLIP_VERTICAL;

    const bool tinted = !(c == Color::white());
    if (tinted) {
        SDL_SetTextureColorMod(tex, channel(c.r), channel(c.g), channel(c.b));
        SDL_SetTextureAlphaMod(tex, channel(c.a));
    }
    SDL_RenderCopyExF(renderer_, tex, whole ? nullptr : &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (tinted) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    return true;
}

TextureId SdlRenderBackend::captureFrame() {
    if (!frames_[0]) return 0;
    openFrame();
    const int captured = current_;
    current_ = 1 - current_;
    SDL_SetRenderTarget(renderer_, frames_[current_]);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return frameIds_[captured];
}

void SdlRenderBackend::finishFrame(bool toScreen) {
    openFrame();
    frameOpen_ = false;
    lastFinished_ = current_;
    if (frames_[0]) {
        SDL_SetRenderTarget(renderer_, nullptr);
        if (toScreen) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, frames_[current_], nullptr, nullptr);
        }
    }
    if (toScreen) SDL_RenderPresent(renderer_);
    if (++frameNumber_ % kEvictionPeriod == 0) evictUnusedRasters();
}

FramePixels SdlRenderBackend::readFrame() {
    FramePixels out;
    SDL_Texture* source = frames_[0] ? frames_[lastFinished_ >= 0 && !frameOpen_ ? lastFinished_ : current_] : nullptr;
    if (frames_[0]) SDL_SetRenderTarget(renderer_, source);
    int w = kCanvasWidth, h = kCanvasHeight;
    if (!source) SDL_GetRendererOutputSize(renderer_, &w, &h);
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        log::warn(std::string("The frame could not be read back (") + SDL_GetError() + ")");
        out = {};
    }
    // Leave the target as drawing expects it: the open frame's canvas, or the screen between frames.
    if (frames_[0]) SDL_SetRenderTarget(renderer_, frameOpen_ ? frames_[current_] : nullptr);
    return out;
}

bool SdlRenderBackend::saveScreenshot(const std::string& path) {
    FramePixels frame = readFrame();
    if (frame.rgba.empty()) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) log::warn("Screenshot " + path + " could not be written (" + IMG_GetError() + ")");
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

void SdlRenderBackend::destroyAll() {
    for (Slot& s : slots_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
    }
    slots_.clear();
    freeSlots_.clear();
    images_.clear();
    texts_.clear();
    textLru_.clear();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    standIn_ = 0;
    frames_[0] = frames_[1] = nullptr;
    frameIds_[0] = frameIds_[1] = 0;
}

void SdlRenderBackend::deviceReset() {
    // Slots are kept with a new generation, so ids handed out before the reset go stale.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].texture) SDL_DestroyTexture(slots_[i].texture);
    }
    const size_t count = slots_.size();
    for (uint32_t i = 0; i < count; ++i) slots_[i] = Slot{nullptr, 0, 0, slots_[i].generation + 1};
    freeSlots_.clear();
    for (uint32_t i = static_cast<uint32_t>(count); i-- > 0;) freeSlots_.push_back(i);
    images_.clear();
    texts_.clear();
    textLru_.clear();
    standIn_ = 0;
    frames_[0] = frames_[1] = nullptr;
    frameIds_[0] = frameIds_[1] = 0;
    makeFrameTargets();
}

}  // namespace eng
