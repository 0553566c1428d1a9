#pragma once
// A UI label: UTF-8 text in the element's rectangle, one font size per label, coloured, aligned, optionally
// bold. Lines break at '\n'. Text that does not fit is shrunk to fit rather than spilling out of its box
// (translations run longer than the words they replace).
//
// With wrap, long text also breaks at the box's width (as one block, its lines from the left).
//
// Lines are asked of the backend every frame; it rasterises each distinct line once and keeps it while it is
// asked for, so an unchanged label costs a lookup and a quad per line. Labels take no touches unless
// raycastTarget is set.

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
    bool wrap = false;
    float lineSpacing = 1.0f;

    Text() { raycastTarget = false; }

    void drawUi(RenderBackend& backend, const UiDrawState& state) override;

private:
    struct Line {
        TextureId texture;
        Vec2 size;  // pixels as rasterised
    };
    void addLine(RenderBackend& backend, std::string_view line);

    TextStyle style_;
    std::vector<Line> lines_;  // this frame's, reused
};

}  // namespace eng
