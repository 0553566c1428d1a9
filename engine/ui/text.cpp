/*
 * Splits a label into lines, asks the backend for a texture of each, and draws them as quads in
 * the element's rectangle. drawUi() first settles the style, then measures the lines through
 * addLine(), then picks the scale k that fits and places them; each step uses the result of the
 * one before.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/ui_theme.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng {

void Text::addLine(RenderBackend& backend, std::string_view line) {
    // A blank line keeps texture 0 and the font's height, so it takes up room without a quad.
    Line l{0, {0, static_cast<float>(style_.size)}};
    if (!line.empty()) {
        l.texture = backend.text(line, style_);
        const Vec2 s = backend.textureSize(l.texture);
        if (s.y > 0) l.size = s;
    }
    lines_.push_back(l);
}

void Text::drawUi(RenderBackend& backend, const UiDrawState& state) {
    const Color c = drawColor(state.alpha);
    const Rect& r = state.screen;
    if (c.a <= 0 || text.empty() || fontSize <= 0 || r.w <= 0) return;
    // Rasterised at the canvas root's scale; the label's own scale (a tween) only scales the quads.
    float k = std::fabs(state.scale.y) / std::max(state.textScale, 1e-6f);
    style_.font = bold ? theme::kBoldFont : theme::kFont;
    style_.size = std::max(1, static_cast<int>(std::lround(fontSize * state.textScale)));
    style_.color = Color::white();  // the label's colour and opacity are applied when drawing
    // The wrap width is in rasterised pixels, hence the division: a 300 pixel box at k = 1.5 wraps
    // at 200.
    style_.wrapWidth = wrap ? std::max(1, static_cast<int>(r.w / std::max(k, 1e-6f))) : 0;

    lines_.clear();
    if (wrap) {
        addLine(backend, text);
    } else {
        std::string_view rest = text;
        for (size_t nl; (nl = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(nl + 1))
            addLine(backend, rest.substr(0, nl));
        // What follows the last break is a line too, even when empty: "a\n" gives two.
        addLine(backend, rest);
    }

    float width = 0, height = 0;
    for (const Line& l : lines_) {
        width = std::max(width, l.size.x);
        height += l.size.y * lineSpacing;
    }
    if (shrinkToFit && width * k > r.w && width > 0) k = r.w / width;
    // k may already be reduced for the width, so the height can only lower it further. One scale
    // serves both axes and the letters keep their shape.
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
