/*
 * Turns vertex lists into SDL draw calls on one of two canvas textures, then shows or reads back
 * the result. The first clear or draw opens a frame, captureFrame swaps the canvases within it,
 * and finishFrame closes it. A draw is either gathered into the pending batch or sent at once, as
 * a copy for upright quads or as triangles. The batch is shared state that depends on the current
 * render target, so it must be flushed before the target, the texture or the canvas contents
 * change. While suspended, drawing and reading back stop early.
 */
#include "engine/render/sdl_render_backend.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Clamping comes first because a value outside 0..255 would wrap in the narrow type. Halves round
// up: 0.5 gives 127.5 and so 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

constexpr float kUv = 1e-6f;

bool same(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// A quad as drawQuad makes it, standing upright on the screen in one colour.
bool isUprightQuad(const Vertex* v, int vertexCount, const int* indices, int indexCount) {
    // The two triangles share the diagonal from corner 0 to corner 2, which is why the quad code
    // reads its extent from those two corners alone.
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || !indices || !std::equal(indices, indices + 6, kQuadIndices)) return false;
    constexpr float kPx = 0.01f;
    // Only the alignment of the edges is tested, not their direction, so a mirrored quad passes
    // too and its flip is worked out later.
    if (!same(v[0].position.y, v[1].position.y, kPx) || !same(v[3].position.y, v[2].position.y, kPx) ||
        !same(v[0].position.x, v[3].position.x, kPx) || !same(v[1].position.x, v[2].position.x, kPx))
        return false;
    return v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color;
}

// Its texture coordinates run along the screen's axes, within the texture.
bool hasUprightUv(const Vertex* v) {
    if (!same(v[0].uv.y, v[1].uv.y, kUv) || !same(v[3].uv.y, v[2].uv.y, kUv) || !same(v[0].uv.x, v[3].uv.x, kUv) ||
        !same(v[1].uv.x, v[2].uv.x, kUv))
        return false;
    // Corners 0 and 2 are enough here: the checks above have tied the coordinates of the other two
    // to them.
    auto inUnit = [](float t) { return t >= -kUv && t <= 1.0f + kUv; };
    return inUnit(v[0].uv.x) && inUnit(v[0].uv.y) && inUnit(v[2].uv.x) && inUnit(v[2].uv.y);
}


}  // namespace

// Outside the frame, and for an empty frame, the result is a pixel of four zeros.
FramePixels::Pixel FramePixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::string assetDir)
    : renderer_(renderer), textures_(renderer, std::move(assetDir)) {
    // Flat-coloured geometry blends by the renderer's draw mode, which starts as no blending at all.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, it is treated like a GPU one: batching is on and large
    // triangles are not cut.
    softwareTriangles_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    batching_ = !softwareTriangles_;
    // The size must be known first, as the canvases are created at it.
    fitCanvasToOutput();
    makeFrameTargets();
}

bool SdlRenderBackend::fitCanvasToOutput() {
    int w = 0, h = 0;
    // Nothing to fit while minimised: the canvas keeps its size until the window is back.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // The smaller ratio wins, so the whole canvas fits: an output of 1600x1200 gives min(0.833,
    // 1.111) and a canvas of 1600x900.
    const float scale = std::min(float(w) / float(kCanvasWidth), float(h) / float(kCanvasHeight));
    const int width = std::max(1, static_cast<int>(std::lround(float(kCanvasWidth) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(float(kCanvasHeight) * scale)));
    // An unchanged size reports false, which spares openFrame from making the canvases again each
    // frame.
    if (width == canvasWidth_ && height == canvasHeight_) return false;
    canvasWidth_ = width;
    canvasHeight_ = height;
    textures_.setPixelScale(float(height) / float(kCanvasHeight));
    return true;
}

void SdlRenderBackend::targetFrame(int index) {
    SDL_SetRenderTarget(renderer_, frames_[index]);
    // A target starts unscaled; callers draw in reference pixels.
    SDL_RenderSetScale(renderer_, float(canvasWidth_) / float(kCanvasWidth), float(canvasHeight_) / float(kCanvasHeight));
}

SdlRenderBackend::~SdlRenderBackend() = default;  // the cache destroys every texture, the canvases too

TextureId SdlRenderBackend::texture(std::string_view assetPath, int widthPx, int heightPx) {
    return textures_.image(assetPath, widthPx, heightPx);
}

TextureId SdlRenderBackend::text(std::string_view utf8, const TextStyle& style) { return textures_.text(utf8, style); }

// Makes both canvases or keeps neither, since a capture needs one to read and one to draw on. It
// also resets the frame state, because new canvases hold no finished frame.
void SdlRenderBackend::makeFrameTargets() {
    SDL_Texture* made[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        made[i] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvasWidth_,
                                    canvasHeight_);
        if (!made[i]) break;
        // Without blending, copying a canvas replaces what lies beneath it, whatever alpha the
        // drawing has left in it.
        SDL_SetTextureBlendMode(made[i], SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(made[i], SDL_ScaleModeLinear);
        SDL_SetRenderTarget(renderer_, made[i]);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    current_ = 0;
    lastFinished_ = -1;
    frameOpen_ = false;
    if (!made[0] || !made[1]) {
        // Drawing straight on the screen still works; only the post effects go without.
        log::warn(std::string("No off-screen canvas (") + SDL_GetError() + "): full-screen effects are off");
        for (SDL_Texture* t : made)
            if (t) SDL_DestroyTexture(t);
        frames_[0] = frames_[1] = nullptr;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        frames_[i] = made[i];
        // On a later call the new textures go behind the ids already given out, so an id from
        // captureFrame still names a canvas after a resize.
        if (frameIds_[i])
            textures_.replace(frameIds_[i], made[i]);
        else
            frameIds_[i] = textures_.adopt(made[i]);
    }
}

void SdlRenderBackend::openFrame() {
    // Every drawing entry point calls this, so only the first call of a frame may fit the canvas
    // and choose canvas 0. Running on would undo the swap of a capture.
    if (frameOpen_) return;
    // Between frames the renderer draws on the screen, whose size is the one to fit.
    if (fitCanvasToOutput() && frames_[0]) makeFrameTargets();
    frameOpen_ = true;
    current_ = 0;
    if (frames_[0]) targetFrame(0);
}

void SdlRenderBackend::setSuspended(bool suspended) {
    suspended_ = suspended;
    textures_.setSuspended(suspended);
    // The pending triangles are dropped, not flushed, because flushing would itself be a draw.
    if (suspended) {
        batchVertices_.clear();
        batchIndices_.clear();
    }
}

void SdlRenderBackend::setBatching(bool on) {
    // Direct draws do not flush, so triangles still pending when batching goes off would otherwise
    // appear over later ones.
    flushBatch();
    batching_ = on;
}

// Draws into whatever target is set at this moment, so callers flush before they switch it. With
// nothing pending it does no drawing.
void SdlRenderBackend::flushBatch() {
    if (!batchIndices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

// Appends the vertices that drawGeometry has just converted into sdlVertices_. Indices are shifted
// past those already there: after a first quad, 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
void SdlRenderBackend::addToBatch(int vertexCount, const int* indices, int indexCount) {
    // A trailing incomplete triangle is left out, as its spare corners would shift the grouping of
    // every triangle added after it: 7 indices give 6 corners.
    const int corners = indices ? indexCount - indexCount % 3 : vertexCount - vertexCount % 3;
    // SDL refuses a draw with a corner out of range; in a batch it would take others with it.
    if (indices)
        for (int k = 0; k < corners; ++k)
            if (indices[k] < 0 || indices[k] >= vertexCount) return;
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), sdlVertices_.begin(), sdlVertices_.begin() + vertexCount);
    for (int k = 0; k < corners; ++k) batchIndices_.push_back(base + (indices ? indices[k] : k));
}

void SdlRenderBackend::clear(Color color) {
    if (suspended_) return;
    openFrame();
    // Earlier draws must reach the canvas before it is wiped, or they would come out on top of the
    // cleared colour.
    flushBatch();
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    SDL_RenderClear(renderer_);
}

// Sends a draw down one of several paths. With batching on, it becomes the covered cells of a quad
// or plain batched triangles. With batching off, it becomes a copy if the quad is upright, then
// cut triangles on the software renderer if some are too large, and otherwise a direct SDL call.
void SdlRenderBackend::drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    if (!vertices || vertexCount <= 0 || suspended_) return;
    // Before the texture is looked up: a new frame may change the canvas's size, and with it every picture.
    openFrame();
    const bool batching = batching_;
    // Flushed before another texture is made or used, so the batch's own texture is never dropped under it.
    if (batching && texture != batchId_) flushBatch();
    SDL_Texture* tex = textures_.use(texture);
    if (texture != 0 && !tex) return;  // an unknown id: nothing rather than a flat-coloured block
    if (!batching && drawUprightQuad(tex, vertices, vertexCount, indices, indexCount)) return;
    // The buffer only grows and may hold stale vertices past the end, so the code below goes by
    // vertexCount and not by its size.
    if (sdlVertices_.size() < size_t(vertexCount)) sdlVertices_.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        sdlVertices_[size_t(i)] = SDL_Vertex{{v.position.x, v.position.y},
                                             {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                                             {v.uv.x, v.uv.y}};
    }
    if (batching) {
        batchId_ = texture;
        batchTexture_ = tex;
        // Covered cells let the batch skip the parts of a picture that have nothing to show. When
        // the quad is not upright or its coordinates do not fit, the whole shape is batched
        // instead.
        const TextureCoverage* coverage = textures_.coverage(texture);
        if (coverage && isUprightQuad(vertices, vertexCount, indices, indexCount) && addCoveredQuad(*coverage, vertices))
            return;
        addToBatch(vertexCount, indices, indexCount);
        return;
    }
    if (tex && softwareTriangles_ && splitLargeTriangles(tex, vertexCount, indices, indexCount)) {
        SDL_RenderGeometry(renderer_, tex, splitVertices_.data(), static_cast<int>(splitVertices_.size()),
                           splitIndices_.data(), static_cast<int>(splitIndices_.size()));
        return;
    }
    SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), vertexCount, indices, indices ? indexCount : 0);
}

namespace {

// The software triangle filler of SDL 2.26 overflows (and reads outside the texture) once twice a
// triangle's area in pixels times the texture's longest side passes about 2^29: a screen-filling
// sprite turned or mirrored is far beyond. Such triangles are cut into four, as often as needed.
constexpr double kTriangleLoadLimit = double(1 << 28);
// Each level makes four triangles out of one, so this caps a single triangle at 4^7 = 16384
// pieces.
constexpr int kMaxSplitDepth = 7;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    // The sum is taken in int, as two bytes can pass 255. The added 1 rounds halves up: 10 and 11
    // give 11.
    auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {half(a.color.r, b.color.r), half(a.color.g, b.color.g), half(a.color.b, b.color.b), half(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

double doubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // The size of the cross product of two edges. Dropping the sign makes the winding order
    // irrelevant.
    return std::fabs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                     double(b.position.y - a.position.y) * double(c.position.x - a.position.x));
}

// Cuts at the midpoints of the edges into three corner triangles and a middle one, each with a
// quarter of the area and the same winding. Depth 2 gives 16 triangles; they share no vertices, so
// that is 48 vertices.
void emitSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth, std::vector<SDL_Vertex>& vertices,
               std::vector<int>& indices) {
    if (depth == 0) {
        const int n = static_cast<int>(vertices.size());
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        indices.push_back(n);
        indices.push_back(n + 1);
        indices.push_back(n + 2);
        return;
    }
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    emitSplit(a, ab, ca, depth - 1, vertices, indices);
    emitSplit(ab, b, bc, depth - 1, vertices, indices);
    emitSplit(ca, bc, c, depth - 1, vertices, indices);
    emitSplit(ab, bc, ca, depth - 1, vertices, indices);
}

}  // namespace

bool SdlRenderBackend::splitLargeTriangles(SDL_Texture* tex, int vertexCount, const int* indices, int indexCount) {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const double side = std::max(w, h);
    const int corners = indices ? indexCount - indexCount % 3 : vertexCount - vertexCount % 3;
    auto corner = [&](int k) { return indices ? indices[k] : k; };
    // The loop does not stop at the first large triangle: it also checks every index, and the
    // second pass reads vertices without checking again.
    bool tooBig = false;
    for (int k = 0; k < corners; k += 3) {
        const int i0 = corner(k), i1 = corner(k + 1), i2 = corner(k + 2);
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= vertexCount) return false;  // SDL refuses it
        tooBig = tooBig || doubledArea(sdlVertices_[size_t(i0)], sdlVertices_[size_t(i1)], sdlVertices_[size_t(i2)]) * side >
                               kTriangleLoadLimit;
    }
    if (!tooBig) return false;
    // The result replaces the whole draw, so small triangles are added too, at depth 0 and
    // unchanged.
    splitVertices_.clear();
    splitIndices_.clear();
    for (int k = 0; k < corners; k += 3) {
        const SDL_Vertex& a = sdlVertices_[size_t(corner(k))];
        const SDL_Vertex& b = sdlVertices_[size_t(corner(k + 1))];
        const SDL_Vertex& c = sdlVertices_[size_t(corner(k + 2))];
        int depth = 0;
        // Each cut divides the load by four. Half of a 1920x1080 quad with a 1920 pixel texture
        // has load 2073600 * 1920 = 3981312000; two cuts bring it to 248832000, below the limit of
        // 268435456.
        for (double load = doubledArea(a, b, c) * side; load > kTriangleLoadLimit && depth < kMaxSplitDepth; load /= 4) ++depth;
        emitSplit(a, b, c, depth, splitVertices_, splitIndices_);
    }
    return true;
}

namespace {

// One axis of an upright copy: the screen span from `start` for `length` pixels shows texels s0..s1
// (in reverse when flipped). Keeps what lies on the canvas (0..screen), widened to whole texels so that
// the picture never shifts as it slides off the edge; the renderer then works (and, flipping in
// software, allocates) for the visible part only. False when nothing is left.
bool clipCopyAxis(float& start, float& length, float s0, float s1, bool flipped, float screen, int& srcStart,
                  int& srcLength) {
    // The source range is snapped to whole texels because SDL takes the source rectangle in
    // integers. A range that rounds to nothing is not drawn.
    const float first = std::round(s0), last = std::round(s1);
    if (length <= 0 || last <= first) return false;
    const float texelsPerPixel = (last - first) / length;
    auto texelAt = [&](float x) {
        const float t = (x - start) * texelsPerPixel;
        return flipped ? last - t : first + t;
    };
    auto pixelAt = [&](float t) { return start + (flipped ? last - t : t - first) / texelsPerPixel; };
    const float from = std::max(start, 0.0f), to = std::min(start + length, screen);
    if (to <= from) return false;
    const float a = std::min(texelAt(from), texelAt(to)), b = std::max(texelAt(from), texelAt(to));
    // Rounding outwards keeps partly visible texels. Start -15, length 100 and texels 0..50 give
    // 0.5 texels per pixel, and the visible part begins at texel 7.5. That widens to 7, so the
    // copy shows texels 7..50 from pixel -1 for 86 pixels. Flipped, the same span shows texels
    // 0..43.
    const float lo = std::max(first, std::floor(a)), hi = std::min(last, std::ceil(b));
    if (hi <= lo) return false;
    const float p = pixelAt(lo), q = pixelAt(hi);
    start = std::min(p, q);
    length = std::fabs(q - p);
    srcStart = static_cast<int>(lo);
    srcLength = static_cast<int>(hi - lo);
    return true;
}

}  // namespace


// Walks the grid cells under the quad's texture range and batches a quad for each horizontal run
// of covered ones. The pieces keep the position they have in the full picture.
bool SdlRenderBackend::addCoveredQuad(const TextureCoverage& coverage, const Vertex* v) {
    if (!hasUprightUv(v)) return false;
    const Vec2 p0 = v[0].position, p2 = v[2].position, t0 = v[0].uv, t2 = v[2].uv;
    // A range of no width or height would make the mappings below divide by zero.
    if (same(t0.x, t2.x, kUv) || same(t0.y, t2.y, kUv)) return false;
    // Screen position of a texture coordinate, on each axis (flips included).
    auto xAt = [&](float u) { return p0.x + (u - t0.x) * (p2.x - p0.x) / (t2.x - t0.x); };
    // For a quad from y 100 to 300, coordinate 0.25 lands at 150 when the texture runs 0..1 and at
    // 250 when it runs 1..0.
    auto yAt = [&](float t) { return p0.y + (t - t0.y) * (p2.y - p0.y) / (t2.y - t0.y); };
    const float u0 = std::min(t0.x, t2.x), u1 = std::max(t0.x, t2.x);
    const float w0 = std::min(t0.y, t2.y), w1 = std::max(t0.y, t2.y);
    const float cellU = float(TextureCoverage::kCell) / float(coverage.width);
    const float cellV = float(TextureCoverage::kCell) / float(coverage.height);
    const int firstX = std::clamp(static_cast<int>(u0 / cellU), 0, coverage.cellsX - 1);
    // Rounding up and stepping back keeps out a cell that is merely touched: a range from 2.0 to
    // 4.0 cells covers cells 2 and 3. The clamps keep small overshoots inside the grid.
    const int lastX = std::clamp(static_cast<int>(std::ceil(u1 / cellU)) - 1, firstX, coverage.cellsX - 1);
    const int firstY = std::clamp(static_cast<int>(w0 / cellV), 0, coverage.cellsY - 1);
    const int lastY = std::clamp(static_cast<int>(std::ceil(w1 / cellV)) - 1, firstY, coverage.cellsY - 1);
    // One corner's colour serves for all, since the caller has checked that the four are equal.
    const SDL_Color color = sdlVertices_[0].color;
    auto corner = [&](float u, float t) { return SDL_Vertex{{xAt(u), yAt(t)}, color, {u, t}}; };
    for (int cy = firstY; cy <= lastY; ++cy) {
        // The first and last cells are trimmed to the quad's own range, so no texels outside it
        // are shown.
        const float ta = std::max(w0, float(cy) * cellV), tb = std::min(w1, float(cy + 1) * cellV);
        for (int cx = firstX; cx <= lastX; ++cx) {
            if (!coverage.at(cx, cy)) continue;
            // A run of covered cells is one quad.
            int end = cx;
            while (end + 1 <= lastX && coverage.at(end + 1, cy)) ++end;
            const float ua = std::max(u0, float(cx) * cellU), ub = std::min(u1, float(end + 1) * cellU);
            const int base = static_cast<int>(batchVertices_.size());
            batchVertices_.push_back(corner(ua, ta));
            batchVertices_.push_back(corner(ub, ta));
            batchVertices_.push_back(corner(ub, tb));
            batchVertices_.push_back(corner(ua, tb));
            for (int k : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(base + k);
            // The loop's own step then moves past the run. Cells 1 1 0 1 give two quads, over
            // cells 0..1 and over cell 3.
            cx = end;
        }
    }
    // True even if no cell was covered: the quad is dealt with and must not be batched whole.
    return true;
}

// True means the quad needs no further drawing, even if none of it was visible; false sends the
// caller on to triangles.
bool SdlRenderBackend::drawUprightQuad(SDL_Texture* tex, const Vertex* v, int vertexCount, const int* indices,
                                       int indexCount) {
    if (!isUprightQuad(v, vertexCount, indices, indexCount)) return false;
    const Vec2 p0 = v[0].position, p2 = v[2].position;
    // Corners may come mirrored, so the rectangle is built from minimum and absolute size, and the
    // direction is left to the flip flags.
    const SDL_FRect dst{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x), std::fabs(p2.y - p0.y)};
    const Color c = v[0].color;

    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    if (!hasUprightUv(v)) return false;
    const Vec2 t0 = v[0].uv, t2 = v[2].uv;

    // The picture runs against the screen where the corners and the texture coordinates disagree.
    const bool flipX = (p2.x > p0.x) != (t2.x > t0.x);
    // Corners and coordinates that are both reversed cancel out, and the picture is shown
    // unflipped.
    const bool flipY = (p2.y > p0.y) != (t2.y > t0.y);
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_FRect shown = dst;
    SDL_Rect src{};
    if (!clipCopyAxis(shown.x, shown.w, std::min(t0.x, t2.x) * float(w), std::max(t0.x, t2.x) * float(w), flipX,
                      float(kCanvasWidth), src.x, src.w) ||
        !clipCopyAxis(shown.y, shown.h, std::min(t0.y, t2.y) * float(h), std::max(t0.y, t2.y) * float(h), flipY,
                      float(kCanvasHeight), src.y, src.h))
        return true;  // nothing of it on the canvas
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);

    const bool tinted = !(c == Color::white());
    // The tint is state of the texture, not of the copy. White quads set nothing, so a tint left
    // behind would colour the next one drawn with this texture; hence the reset after the copy.
    if (tinted) {
        SDL_SetTextureColorMod(tex, channel(c.r), channel(c.g), channel(c.b));
        SDL_SetTextureAlphaMod(tex, channel(c.a));
    }
    SDL_RenderCopyExF(renderer_, tex, &src, &shown, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (tinted) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    return true;
}

// Hands out the canvas drawn so far and moves on to the other one. The next capture clears and
// reuses the canvas returned here, so its picture must be drawn before then.
TextureId SdlRenderBackend::captureFrame() {
    if (!frames_[0] || suspended_) return 0;
    openFrame();
    // Pending triangles belong to the canvas being captured, so they go out before the target
    // changes.
    flushBatch();
    const int captured = current_;
    current_ = 1 - current_;
    targetFrame(current_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return frameIds_[captured];
}

void SdlRenderBackend::finishFrame(bool toScreen) {
    // Runs even while suspended, so the texture cache is told of every frame's end.
    textures_.endFrame();
    if (suspended_) return;
    // A frame in which nothing was drawn is opened here, so that the steps below find a current
    // canvas.
    openFrame();
    flushBatch();
    frameOpen_ = false;
    // Remembered for readFrame, as captures decide which of the two canvases a frame ends on.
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
}

FramePixels SdlRenderBackend::readFrame() {
    FramePixels out;
    if (suspended_) return out;
    flushBatch();
    // Between frames this is the canvas finished last; in an open frame, or before any was
    // finished, it is the current one. Without canvases, the renderer's own output is read.
    SDL_Texture* source = frames_[0] ? frames_[lastFinished_ >= 0 && !frameOpen_ ? lastFinished_ : current_] : nullptr;
    if (frames_[0]) SDL_SetRenderTarget(renderer_, source);
    int w = canvasWidth_, h = canvasHeight_;
    if (!source) SDL_GetRendererOutputSize(renderer_, &w, &h);
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    // This format puts the bytes in the order r, g, b, a on any platform, which FramePixels::at
    // relies on. Rows are packed without padding.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        log::warn(std::string("The frame could not be read back (") + SDL_GetError() + ")");
        // Emptied on failure, so callers can tell by the empty rgba that there is no picture.
        out = {};
    }
    // Leave the target as drawing expects it: the open frame's canvas, or the screen between frames.
    if (frames_[0]) {
        if (frameOpen_)
            targetFrame(current_);
        else
            SDL_SetRenderTarget(renderer_, nullptr);
    }
    return out;
}

bool SdlRenderBackend::saveScreenshot(const std::string& path) {
    FramePixels frame = readFrame();
    if (frame.rgba.empty()) {
        log::warn("Screenshot " + path + " not written: no frame could be read");
        return false;
    }
    // The surface borrows the pixels of frame, so frame must outlive it, and freeing the surface
    // leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) log::warn("Screenshot " + path + " could not be written (" + IMG_GetError() + ")");
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

// The canvas ids are kept, so makeFrameTargets puts the new canvases behind the ids that were
// given out before. A frame that was open is abandoned, and the next draw opens a new one.
void SdlRenderBackend::deviceReset() {
    batchVertices_.clear();  // their texture is gone
    batchIndices_.clear();
    textures_.deviceLost();
    frames_[0] = frames_[1] = nullptr;
    makeFrameTargets();
}

}  // namespace eng
