#include "engine/ui/text.hpp"

#include "engine/ui/ui_theme.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng {

void Text::rasterise(RenderBackend& backend, int px) {
    cachedBackend_ = &backend;
    cachedText_ = text;
    cachedPx_ = px;
    cachedBold_ = bold;
    lines_.clear();
    TextStyle style;
    style.font = bold ? theme::kBoldFont : theme::kFont;
    style.size = px;
    style.color = Color::white();  // the label's colour and opacity are applied when drawing
    std::string_view rest = text;
    while (true) {
        const size_t nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        Line l{0, {0, static_cast<float>(px)}};
        if (!line.empty()) {
            l.texture = backend.text(line, style);
            const Vec2 s = backend.textureSize(l.texture);
            if (s.y > 0) l.size = s;
        }
        lines_.push_back(l);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
}

void Text::drawUi(RenderBackend& backend, const UiDrawState& state) {
    const Color c = drawColor(state.alpha);
    if (c.a <= 0 || text.empty() || fontSize <= 0) return;
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * state.textScale)));
    if (&backend != cachedBackend_ || px != cachedPx_ || bold != cachedBold_ || text != cachedText_)
        rasterise(backend, px);

    // The label's own scale relative to the canvas root (a scale tween on the label or a parent).
    float k = std::fabs(state.scale.y) / std::max(state.textScale, 1e-6f);
    float width = 0, height = 0;
    for (const Line& l : lines_) {
        width = std::max(width, l.size.x);
        height += l.size.y * lineSpacing;
    }
    const Rect& r = state.screen;
    if (shrinkToFit && width * k > r.w && width > 0) k = r.w / width;
    if (shrinkToFit && height * k > r.h && height > 0) k = std::min(k, r.h / height);

    auto place = [](Align a, float start, float room, float size) {
        switch (a) {
            case Align::Start: return start;
            case Align::End: return start + room - size;
            default: return start + (room - size) * 0.5f;
        }
    };
    float y = place(vertical, r.y, r.h, height * k);
    for (const Line& l : lines_) {
        const float w = l.size.x * k, h = l.size.y * k;
        if (l.texture != 0 && w > 0) {
            const float x = place(horizontal, r.x, r.w, w);
            const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            backend.drawQuad(l.texture, corners, c);
        }
        y += h * lineSpacing;
    }
}

}  // namespace eng
