/*
 * Matches fingers against the previous frame's rectangles and answers the current frame's button()
 * calls. input() has to run before those calls: it saves the used slots as shown_, restarts the
 * slot list and turns finished presses into clicked_, which button() then uses up. draw() paints
 * the slots filled since.
 */
#include "engine/ui/immediate_ui.hpp"

#include "engine/render/render_system.hpp"
#include "engine/ui/ui_theme.hpp"

#include <algorithm>

namespace eng {

void ImmediateUi::input(World& world) {
    // Tried again each frame until there is a RenderSystem; the flag prevents a second add.
    if (!registered_)
        if (auto* rs = world.system<RenderSystem>()) {
            rs->add(*this);
            registered_ = true;
        }
    shown_.clear();
    for (size_t i = 0; i < used_; ++i) shown_.push_back(slots_[i].rect);
    used_ = 0;
    clicked_.clear();
    for (const PointerEvent& e : world.input().events()) {
        if (e.type == PointerEvent::Type::Down) {
            // A new press replaces one left over from the same pointer, so a finger holds at most
            // one rectangle.
            std::erase_if(presses_, [&](const Press& p) { return p.pointer == e.pointer; });
            // The last drawn is on top.
            for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
                if (it->contains(e.position)) {
                    presses_.push_back({e.pointer, *it});
                    break;
                }
        } else if (e.type == PointerEvent::Type::Up) {
            for (const Press& p : presses_)
                if (p.pointer == e.pointer && p.rect.contains(e.position)) clicked_.push_back(p.rect);
            std::erase_if(presses_, [&](const Press& p) { return p.pointer == e.pointer; });
        }
    }
}

bool ImmediateUi::button(Rect r, std::string_view label) {
    if (used_ == slots_.size()) slots_.emplace_back();
    Slot& s = slots_[used_++];
    s.rect = r;
    if (s.label != label) s.label = label;
    // Buttons are told apart by rectangle, not label, so a button must keep its rectangle from
    // press to release to get its answer.
    auto hit = std::find(clicked_.begin(), clicked_.end(), r);
    if (hit == clicked_.end()) return false;
    clicked_.erase(hit);  // one click, one answer
    return true;
}

void ImmediateUi::draw(RenderContext& ctx) {
    const UiTheme& t = uiTheme();
    TextStyle style;
    style.font = theme::kFont;
    style.color = Color::white();
    for (size_t i = 0; i < used_; ++i) {
        Slot& s = slots_[i];
        ctx.backend.fillRect(s.rect, t.ink);
        ctx.backend.fillRect({s.rect.x + 2, s.rect.y + 2, s.rect.w - 4, s.rect.h - 4}, t.panelColor);
        if (s.label.empty()) continue;
        style.size = std::max(8, static_cast<int>(s.rect.h * 0.6f));
        const TextureId text = ctx.backend.text(s.label, style);
        const Vec2 size = ctx.backend.textureSize(text);
        // Only labels too wide for the button less 8 pixels shrink: 184 in a button 100 wide gives
        // 92 / 184 = 0.5.
        const float k = size.x > s.rect.w - 8 && size.x > 0 ? (s.rect.w - 8) / size.x : 1;
        const float w = size.x * k, h = size.y * k;
        const float x = s.rect.x + (s.rect.w - w) * 0.5f, y = s.rect.y + (s.rect.h - h) * 0.5f;
        const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        ctx.backend.drawQuad(text, corners, t.label);
    }
}

}  // namespace eng
