#pragma once
// A world with a render system over the recording backend and the UI system, plus quick ways to place
// flat boxes and controls at screen rectangles and to press, move and lift fingers.

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "recording_backend.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {

// Records the pointer notifications it gets, as "down 1", "up 1", "click 1", "drag 1".
class PointerProbe : public eng::Component, public eng::PointerHandler {
public:
    std::vector<std::string>* log = nullptr;
    void onPointerDown(const eng::PointerEvent& e) override { note("down", e); }
    void onPointerDrag(const eng::PointerEvent& e) override { note("drag", e); }
    void onPointerUp(const eng::PointerEvent& e) override { note("up", e); }
    void onPointerClick(const eng::PointerEvent& e) override { note("click", e); }

private:
    void note(const char* what, const eng::PointerEvent& e) {
        if (log) log->push_back(gameObject().name + " " + what + " " + std::to_string(e.pointer));
    }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        world.emplaceSystem<eng::RenderSystem>(backend);
        ui = &world.emplaceSystem<eng::UISystem>();
    }

    eng::Object& canvas(const std::string& name = "Canvas", int order = 0) {
        eng::Object& o = world.create(name);
        o.add<eng::Canvas>().sortingOrder = order;
        return o;
    }

    // An element whose screen rectangle (canvas pixels, y down) is r when its parent fills the screen.
    eng::Object& box(eng::Object& parent, const std::string& name, eng::Rect r) {
        eng::Object& o = world.create(name, &parent);
        o.add<eng::RectTransform>().place({0, 1}, {r.x, -r.y}, {r.w, r.h}, {0, 1});
        o.add<eng::Image>();
        return o;
    }

    eng::Button& button(eng::Object& parent, const std::string& name, eng::Rect r) {
        eng::Object& o = box(parent, name, r);
        auto& b = o.add<eng::Button>();
        b.onClick.addListener([this, name] { log.push_back(name + " clicked"); });
        return b;
    }

    PointerProbe& probe(eng::Object& parent, const std::string& name, eng::Rect r) {
        auto& p = box(parent, name, r).add<PointerProbe>();
        p.log = &log;
        return p;
    }

    void push(eng::PointerEvent::Type t, int64_t finger, eng::Vec2 at) { world.input().push({t, finger, at}); }
    void down(int64_t finger, eng::Vec2 at) { push(eng::PointerEvent::Type::Down, finger, at); }
    void move(int64_t finger, eng::Vec2 at) { push(eng::PointerEvent::Type::Move, finger, at); }
    void up(int64_t finger, eng::Vec2 at) { push(eng::PointerEvent::Type::Up, finger, at); }
    void step() { world.frame(1.0 / 60.0); }
    void tap(eng::Vec2 at, int64_t finger = 0) {
        down(finger, at);
        up(finger, at);
        step();
    }

    RecordingBackend backend;
    eng::World world;
    eng::UISystem* ui = nullptr;
    std::vector<std::string> log;
};

}  // namespace ui_test
