#pragma once
// A UI label: UTF-8 text in the element's rectangle, one font size per label, coloured, aligned, optionally
// bold. Lines break at '\n'. Text that does not fit is shrunk to fit rather than spilling out of its box
// (translations run longer than the words they replace).
//
// Each line is rasterised once through the backend and kept until the text, size or weight changes, so an
// unchanged label costs nothing but its quads per frame. Labels take no touches unless raycastTarget is set.

#include "engine/ui/graphic.hpp"

#include <string>
#include <vector>

namespace eng {

class Text : public Cloneable<Text, Graphic> {
public:
    enum class Align { Start, Center, End };  // left/top, centre, right/bottom

    std::string text;
    int fontSize = 32;
    bool bold = false;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool shrinkToFit = true;
    float lineSpacing = 1.0f;

    Text() { raycastTarget = false; }

    void drawUi(RenderBackend& backend, const UiDrawState& state) override;

private:
    struct Line {
        TextureId texture;
        Vec2 size;  // pixels as rasterised
    };
    void rasterise(RenderBackend& backend, int px);

    const RenderBackend* cachedBackend_ = nullptr;
    std::string cachedText_;
    int cachedPx_ = 0;
    bool cachedBold_ = false;
    std::vector<Line> lines_;
};

}  // namespace eng
