/*
 * Routes fingers and controller keys to controls. input() takes the pointer events first and the
 * actions after; a press finds the topmost graphic in hits_, climbs to the control holding it and
 * records one capture per willing handler, and later moves and the release go to those captures
 * wherever the finger is. hits_ runs from back to front and is rebuilt on demand when hitsStale_
 * is set, as it is when handlers are called, because they may change the scene. The confirm key
 * travels the same path as a pointer of its own.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/ui_walk.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void UISystem::addCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
    hitsStale_ = true;
}

void UISystem::removeCanvas(Canvas& c) {
    std::erase(canvases_, &c);
    hitsStale_ = true;
}

void UISystem::sceneUnloaded(World&) {
    // Captures whose component went with the scene are dropped; a finger on a surviving control
    // keeps its hold.
    std::erase_if(captures_, [](const Capture& c) { return !c.component; });
    hitsStale_ = true;
}

ScreenMapping UISystem::mappingOf(const World& world) {
    ScreenMapping m;
    if (const RenderSystem* rs = world.system<RenderSystem>()) {
        const RenderContext ctx = rs->context();
        m = {ctx.cameraPosition, ctx.pixelsPerUnit, ctx.canvasSize};
    }
    return m;
}

void UISystem::rebuildHits(World& world) {
    hitsStale_ = false;
    hits_.clear();
    sorted_.assign(canvases_.begin(), canvases_.end());
    // Insertion sort: stable, in place, and canvases are few.
    for (size_t i = 1; i < sorted_.size(); ++i) {
        Canvas* c = sorted_[i];
        size_t j = i;
        // The layer decides before the order: layer 1, order 9 comes before layer 2, order 0.
        // Equal canvases do not swap, so the one added later ends up nearer the top.
        auto before = [](const Canvas* a, const Canvas* b) {
            return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer
                                                      : a->sortingOrder < b->sortingOrder;
        };
        while (j > 0 && before(c, sorted_[j - 1])) {
            sorted_[j] = sorted_[j - 1];
            --j;
        }
        sorted_[j] = c;
    }
    const ScreenMapping mapping = mappingOf(world);
    for (Canvas* canvas : sorted_) {
        walkCanvas(*canvas, mapping, [this](const UiNode& node) {
            if (!node.blocks) return;
            for (const auto& c : node.object.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && g->enabled() && g->raycastTarget) hits_.push_back({g, node.screen});
            }
        });
    }
}

Graphic* UISystem::topmost(Vec2 p) const {
    // Searched from the back, where the topmost graphics are. The active check is repeated because
    // a graphic may have been switched off since the list was built.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (it->rect.contains(p) && it->graphic->isActiveAndEnabled()) return it->graphic;
    return nullptr;
}

Graphic* UISystem::raycast(World& world, Vec2 position) {
    rebuildHits(world);
    return topmost(position);
}

// A tap on a button's label climbs to the button. The control is returned even if it accepts no
// pointer, so a button with interactable off still stops the press from reaching what lies behind.
// The climb ends at the root canvas, after that canvas's own handlers were tried.
Object* UISystem::controlFor(Graphic* g) const {
    if (!g) return nullptr;
    for (Object* o = &g->gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return o;
        if (const Canvas* canvas = o->get<Canvas>(); canvas && canvas->isRoot()) break;
    }
    return nullptr;
}

bool UISystem::isHeld(int64_t pointer) const {
    return std::any_of(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.pointer == pointer; });
}

void UISystem::press(const PointerEvent& e) {
    Object* control = controlFor(topmost(e.position));
    if (!control) return;
    // Every enabled handler on the control takes the finger (a power button can carry a tap and a hold).
    const size_t first = captures_.size();
    for (const auto& c : control->components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && h->acceptsPointer())
            captures_.push_back({e.pointer, Ref<Component>(c.get()), h, Ref<Object>(control)});
    }
    // The captures are all recorded before the first handler runs, so isHeld() is already true for
    // this finger inside onPointerDown().
    const size_t last = captures_.size();
    for (size_t i = first; i < last && i < captures_.size(); ++i) {
        // Looked up again each time: a handler may have released or added captures.
        if (captures_[i].component) {
            hitsStale_ = true;
            captures_[i].handler->onPointerDown(e);
        }
    }
}

void UISystem::drag(const PointerEvent& e) {
    for (size_t i = 0; i < captures_.size(); ++i) {
        if (captures_[i].pointer != e.pointer || !captures_[i].component) continue;
        hitsStale_ = true;
        captures_[i].handler->onPointerDrag(e);
    }
}

void UISystem::release(World& world, const PointerEvent& e, bool mayClick) {
    // Taken out first, so handlers that press or release other fingers see a consistent list.
    releasing_.clear();
    for (auto& c : captures_)
        if (c.pointer == e.pointer) releasing_.push_back(c);
    std::erase_if(captures_, [&](const Capture& c) { return c.pointer == e.pointer; });
    if (releasing_.empty()) return;

    // Handlers may have moved or removed graphics since the press; the click test needs what is
    // under the finger now.
    if (hitsStale_) rebuildHits(world);
    const Ref<Object> over(controlFor(topmost(e.position)));
    for (Capture& c : releasing_) {
        if (!c.component) continue;
        hitsStale_ = true;
        c.handler->onPointerUp(e);
        // A click needs the finger to lift over the control it pressed, and follows onPointerUp(),
        // which may destroy or disable the component, hence the second check. c.control is tested
        // first because a null one would equal an empty over.
        if (mayClick && c.component && c.component->isActiveAndEnabled() && c.control && over == c.control.get())
            c.handler->onPointerClick(e);
    }
    releasing_.clear();
}

void UISystem::input(World& world) {
    // Things may have moved since the last call, so the first event that needs hits_ rebuilds it;
    // further events share the list until a handler runs.
    hitsStale_ = true;
    for (const PointerEvent& e : world.input().events()) {
        switch (e.type) {
            case PointerEvent::Type::Down:
                // A finger that pressed again without a release we saw lets go of what it held first.
                if (isHeld(e.pointer)) release(world, {PointerEvent::Type::Up, e.pointer, e.position}, false);
                if (hitsStale_) rebuildHits(world);
                press(e);
                break;
            case PointerEvent::Type::Move: drag(e); break;
            case PointerEvent::Type::Up: release(world, e); break;
        }
    }
    for (const ActionEvent& e : world.input().actions()) actOn(world, e);
}

Selectable* UISystem::focused() const {
    Selectable* s = focused_.get();
    // The link outlives a spell of being uninteractable: the control counts as focused again
    // afterwards, unless an arrow key was pressed meanwhile.
    return s && s->isInteractable() ? s : nullptr;
}

void UISystem::setFocus(Selectable* s) {
    if (Selectable* old = focused_.get()) old->setFocused(false);
    focused_ = s;
    if (s) s->setFocused(true);
}

void UISystem::gatherFocusables(World& world) {
    if (hitsStale_) rebuildHits(world);
    focusables_.clear();
    for (const Hit& hit : hits_) {
        Object* control = controlFor(hit.graphic);
        if (!control || !hit.graphic->isActiveAndEnabled()) continue;
        auto* s = control->get<Selectable>();
        if (!s || !s->focusable || !s->isInteractable()) continue;
        const Vec2 middle{hit.rect.x + hit.rect.w * 0.5f, hit.rect.y + hit.rect.h * 0.5f};
        // Covered by a page over it: a finger could not tap it, so neither can the pad.
        if (controlFor(topmost(middle)) != control) continue;
        // A control with several graphics appears once, with the rectangle of the first one in
        // hits_ that passes the tests.
        auto same = std::find_if(focusables_.begin(), focusables_.end(), [&](const Focusable& f) { return f.control == s; });
        if (same == focusables_.end()) focusables_.push_back({s, hit.rect});
    }
}

void UISystem::moveFocus(Vec2 direction) {
    auto middleOf = [](const Rect& r) { return Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f}; };
    const Focusable* from = nullptr;
    for (const Focusable& f : focusables_)
        if (f.control == focused_.get()) from = &f;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const Focusable& f : focusables_) {
        if (from && f.control == from->control) continue;
        const Vec2 to = middleOf(f.rect);
        float score;
        if (from) {
            const Vec2 d = to - middleOf(from->rect);
            // The dot product is the distance in the direction pressed, the cross product the
            // distance to the side. Going right, a control 200 ahead scores 200, while one 100
            // ahead and 60 to the side scores 100 + 150 = 250 and loses.
            const float along = d.x * direction.x + d.y * direction.y;
            if (along <= 1) continue;  // not in that direction
            const float across = std::abs(d.x * direction.y - d.y * direction.x);
            // Straight ahead beats a little nearer but far off to the side.
            score = along + 2.5f * across;
        } else {
            // With nothing focused, the control nearest the middle of the canvas is taken,
            // whatever the direction; squared distance is enough to compare.
            const Vec2 d = to - Vec2{Input::kCanvasWidth * 0.5f, Input::kCanvasHeight * 0.5f};
            score = d.x * d.x + d.y * d.y;
        }
        if (!best || score < bestScore) {
            best = f.control;
            bestScore = score;
        }
    }
    // With no candidate that way the focus stays put; there is no wrapping round.
    if (best) setFocus(best);
}

void UISystem::actOn(World& world, const ActionEvent& e) {
    switch (e.action) {
        case InputAction::Up:
        case InputAction::Down:
        case InputAction::Left:
        case InputAction::Right: {
            if (!e.down) return;
            gatherFocusables(world);
            const Vec2 step = e.action == InputAction::Up     ? Vec2{0, -1}
                              : e.action == InputAction::Down ? Vec2{0, 1}
                              : e.action == InputAction::Left ? Vec2{-1, 0}
                                                              : Vec2{1, 0};
            const bool stillThere = std::any_of(focusables_.begin(), focusables_.end(),
                                                [&](const Focusable& f) { return f.control == focused_.get(); });
            // A focused control that is gone, hidden or covered is let go first, so moveFocus()
            // starts again from the middle.
            if (!stillThere) setFocus(nullptr);
            moveFocus(step);
            return;
        }
        case InputAction::Confirm: {
            if (e.down) {
                // A repeated key-down while held is ignored, so one hold gives one press.
                if (confirmHeld_) return;
                gatherFocusables(world);
                // Without a focused control in the list, confirm presses where the keyboard
                // pointer is.
                confirmAt_ = world.input().keyboardPointerPosition;
                for (const Focusable& f : focusables_)
                    if (f.control == focused_.get()) confirmAt_ = {f.rect.x + f.rect.w * 0.5f, f.rect.y + f.rect.h * 0.5f};
                confirmHeld_ = true;
                if (isHeld(Input::kFocusPointer)) release(world, {PointerEvent::Type::Up, Input::kFocusPointer, confirmAt_}, false);
                if (hitsStale_) rebuildHits(world);
                press({PointerEvent::Type::Down, Input::kFocusPointer, confirmAt_});
            } else if (confirmHeld_) {
                confirmHeld_ = false;
                // Released at the stored point, not at the current focus, so moving the focus
                // during the hold does not shift the release away from the pressed control.
                release(world, {PointerEvent::Type::Up, Input::kFocusPointer, confirmAt_});
            }
            return;
        }
        default: return;
    }
}

}  // namespace eng
