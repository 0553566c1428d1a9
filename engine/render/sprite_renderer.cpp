#include "engine/render/sprite_renderer.hpp"

#include "engine/core/object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_mask.hpp"

#include <algorithm>

namespace eng {

namespace {
// A cut is built and handed to the backend at once, so one set of lists serves every cut sprite: the
// room grows to the biggest cut once, not once for each sprite that dissolves.
SpritePieces& sharedPieces() {
    thread_local SpritePieces pieces;
    return pieces;
}
}  // namespace

void SpriteRenderer::prepare() {
    sharedPieces().reserveFor(dissolveCells, maskInteraction != MaskInteraction::None);
}

void SpriteRenderer::onEnable() {
    if (auto* rs = renderSystemOf(*this)) rs->add(*this);
}

void SpriteRenderer::onDisable() {
    if (auto* rs = renderSystemOf(*this)) rs->remove(*this);
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (sprite.empty() || color.a <= 0.0f) return;

    // The sprite's own axes in the world, scale and rotation of the whole hierarchy included, seen
    // from the camera down the z axis. A turn about z turns them in the plane; a half turn about x
    // reverses the up axis only, which is the vertical mirror the mirrored world is drawn with.
    const Object& o = gameObject();
    const Vec3 origin = o.transformPoint({0, 0, 0});
    const Vec2 axisX = (o.transformPoint({1, 0, 0}) - origin).xy();
    const Vec2 axisY = (o.transformPoint({0, 1, 0}) - origin).xy();

    const float left = -pivot.x * size.x, right = (1.0f - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y, top = (1.0f - pivot.y) * size.y;
    auto corner = [&](float x, float y) {
        const Vec2 w = origin.xy() + axisX * x + axisY * y;
        return ctx.worldToScreen({w.x, w.y, 0});
    };
    const Vec2 corners[4] = {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};

    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (maxX < 0 || maxY < 0 || minX > ctx.canvasSize.x || minY > ctx.canvasSize.y) return;

    const float widthPx = axisX.length() * std::abs(size.x) * ctx.pixelsPerUnit;
    const float heightPx = axisY.length() * std::abs(size.y) * ctx.pixelsPerUnit;
    if (widthPx < 0.5f || heightPx < 0.5f) return;  // edge-on or scaled to nothing

    const TextureId tex = ctx.backend.texture(sprite, static_cast<int>(widthPx + 0.5f), static_cast<int>(heightPx + 0.5f));
    if (dissolve > 0 || maskInteraction != MaskInteraction::None) {
        SpriteCut c{.origin = origin.xy(), .axisX = axisX, .axisY = axisY, .left = left, .right = right,
                    .bottom = bottom, .top = top, .flipX = flipX, .flipY = flipY, .color = color};
        if (!cut(c)) return;
        SpritePieces& pieces = sharedPieces();
        pieces.build(c, [&](Vec2 w) { return ctx.worldToScreen({w.x, w.y, 0}); });
        pieces.draw(ctx.backend, tex);
        return;
    }
    const Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    ctx.backend.drawQuad(tex, corners, color, uv);
}

bool SpriteRenderer::cut(SpriteCut& c) const {
    if (dissolve >= 1) return false;
    c.dissolve = std::max(dissolve, 0.0f);
    c.cells = dissolveCells;
    c.edgeWidth = dissolveEdgeWidth;
    c.edgeColor = dissolveEdgeColor;
    if (maskInteraction == MaskInteraction::None) return true;
    const SpriteMask* m = mask.get();
    const bool live = m && m->enabled() && m->gameObject().activeInHierarchy();
    if (!live) return maskInteraction == MaskInteraction::VisibleOutsideMask;
    c.mask = maskInteraction == MaskInteraction::VisibleInsideMask ? SpriteCut::Mask::Inside : SpriteCut::Mask::Outside;
    m->worldCorners(c.maskCorners);
    return true;
}

}  // namespace eng
