/*
 * Builds a boss's health bar on a canvas under its body, a slider dressed in the bar's pictures
 * plus a separate frame image, and returns refs to the parts so that a caller can hide and show
 * them.
 */
#include "content/common/boss_bar.hpp"

#include "content/common/level_hud.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_factory.hpp"

namespace content {

namespace {

// Does nothing for a null object or one without an Image, so findChild results can go straight in.
// Otherwise it clears slicing, tint, rounding and outline, leaving the picture's own look.
void art(eng::Object* o, const char* path) {
    auto* img = o ? o->get<eng::Image>() : nullptr;
    if (!img) return;
    img->sprite = path;
    img->sliceBorder = {};
    img->spriteSize = {};
    img->color = eng::Color::white();
    img->cornerRadius = 0;
    img->outlineWidth = 0;
}

}  // namespace

std::array<eng::Ref<eng::Object>, 3> addBossHealthBar(eng::Object& body, float fullHealth) {
    eng::World& world = body.world();
    eng::Object& canvas = world.create("Canvas", &body);
    canvas.add<eng::RectTransform>().stretch();
    canvas.add<eng::Canvas>().sortingOrder = 5;
    using eng::ui::Place;
    eng::Slider& slider = eng::ui::makeBar(canvas, "Slider", Place::top({kTopBandCentre, -58}, {600, 28}), fullHealth, fullHealth);
    eng::Object& bar = slider.gameObject();
    eng::Object* back = bar.findChild("Background");
    eng::Object* fillArea = bar.findChild("Fill Area");
    art(back, "sprites/bars/boss_bar_back.svg");
    if (fillArea) {
        Place::fill().applyTo(*fillArea->get<eng::RectTransform>());
        art(fillArea->findChild("Fill"), "sprites/bars/boss_bar_fill.svg");
    }
    eng::Object& frame =
        eng::ui::makeImage(canvas, "Frame", "sprites/bars/boss_bar_frame.svg", Place::top({kTopBandCentre, -40}, {640, 64})).gameObject();
    // The second ref is the area around the fill, not the fill picture, and either of the first
    // two is null when the slider lacks that child.
    return {eng::Ref<eng::Object>(back), eng::Ref<eng::Object>(fillArea), eng::Ref<eng::Object>(&frame)};
}

}  // namespace content
