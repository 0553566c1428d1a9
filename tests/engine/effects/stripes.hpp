#pragma once
// A test picture for full-screen effects: vertical white stripes 40 canvas pixels wide over the
// camera's background, so any sideways shift of the frame shows.

#include "engine/core/component.hpp"
#include "engine/render/render_system.hpp"

namespace effects_test {

struct Stripes : eng::Component, eng::Drawable {
    void onEnable() override { eng::renderSystemOf(*this)->add(*this); }
    void onDisable() override { eng::renderSystemOf(*this)->remove(*this); }
    void draw(eng::RenderContext& ctx) override {
        for (int x = 0; x < 1920; x += 80) ctx.backend.fillRect({float(x), 0, 40, 1080}, eng::Color::white());
    }
};

}  // namespace effects_test
