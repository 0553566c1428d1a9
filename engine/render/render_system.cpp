/*
 * Keeps lists of drawables and post effects and draws them once per render call. Drawables go out
 * sorted, post effects follow in registration order, and both get the same context taken from the
 * camera. The lists hold plain pointers, so whatever is registered must stay alive until it is
 * removed.
 */
#include "engine/render/render_system.hpp"

#include "engine/render/camera.hpp"

#include <algorithm>

namespace eng {

RenderSystem* renderSystemOf(const Component& c) { return c.world().system<RenderSystem>(); }

void RenderSystem::add(Drawable& d) {
    if (std::find(drawables_.begin(), drawables_.end(), &d) == drawables_.end()) drawables_.push_back(&d);
}

void RenderSystem::remove(Drawable& d) { std::erase(drawables_, &d); }

void RenderSystem::addPostEffect(Drawable& d) {
    if (std::find(postEffects_.begin(), postEffects_.end(), &d) == postEffects_.end()) postEffects_.push_back(&d);
}

void RenderSystem::removePostEffect(Drawable& d) { std::erase(postEffects_, &d); }

RenderContext RenderSystem::context() const {
    // Without a camera these defaults stand: position (0, 0) and 100 pixels per unit.
    RenderContext ctx{backend_, {}, 100.0f, {1920, 1080}};
    if (camera_) {
        Vec3 p = camera_->gameObject().position();
        ctx.cameraPosition = {p.x, p.y};
        ctx.pixelsPerUnit = camera_->pixelsPerUnit(ctx.canvasSize.y);
    }
    return ctx;
}

void RenderSystem::render(World& world) {
    // Checked ahead of the drawing switch, so the backend hears of a new scene even while nothing
    // is drawn.
    if (world.scenes().generation() != sceneGeneration_) {
        sceneGeneration_ = world.scenes().generation();
        backend_.sceneChanged();
    }
    if (!drawing_) return;
    backend_.clear(camera_ ? camera_->background : Color::black());
    RenderContext ctx = context();
    // A reused buffer and an unstable sort on a key that keeps registration order: no allocation per frame.
    sorted_.clear();
    for (size_t i = 0; i < drawables_.size(); ++i)
        sorted_.push_back({drawables_[i]->sortingLayer, drawables_[i]->sortingOrder, i, drawables_[i]});
    std::sort(sorted_.begin(), sorted_.end(), [](const SortKey& a, const SortKey& b) {
        // Equal keys fall back to the index: orders 5, 2, 5 in one layer draw as entries 1, 0, 2.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    for (const SortKey& k : sorted_) k.drawable->draw(ctx);
    for (Drawable* d : postEffects_) d->draw(ctx);
}

}  // namespace eng
