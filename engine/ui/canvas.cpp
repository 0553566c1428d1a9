/*
 * Registers a root canvas for drawing and touch while it is enabled, and draws its tree by walking
 * the nodes and calling each enabled Graphic on them. A canvas nested in another registers nowhere
 * and is drawn by the outer walk.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_walk.hpp"

namespace eng {

bool Canvas::isRoot() const {
    const Object* parent = gameObject().parent();
    return !parent || !parent->getInParent<Canvas>();
}

void Canvas::onEnable() {
    // Remembered so that onDisable undoes exactly what was done here, even if the object has been
    // moved under another canvas since.
    registered_ = isRoot();
    if (!registered_) return;
    if (auto* rs = renderSystemOf(*this)) rs->add(*this);
    if (auto* ui = world().system<UISystem>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (!registered_) return;
    registered_ = false;
    if (auto* rs = renderSystemOf(*this)) rs->remove(*this);
    if (auto* ui = world().system<UISystem>()) ui->removeCanvas(*this);
}

void Canvas::draw(RenderContext& ctx) {
    const ScreenMapping mapping{ctx.cameraPosition, ctx.pixelsPerUnit, ctx.canvasSize};
    walkCanvas(*this, mapping, [&ctx](const UiNode& node) {
        // Leaves just this node's callback, not the walk.
        if (node.alpha <= 0) return;
        for (const auto& c : node.object.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            g->drawUi(ctx.backend, {node.screen, node.layout.frame.scale, node.layout.textScale, node.alpha});
        }
    });
}

}  // namespace eng
