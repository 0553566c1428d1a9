// A menu of 100 controls (labels, buttons, sliders over a panel, in a faded group) through the null
// backend: the cost of drawing it, of routing fingers to it, and of a whole frame.

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_system.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 100 controls in rows of four: a label, a button, a slider and a drop-down.
eng::Object& buildMenu(eng::World& world) {
    eng::Object& menu = eng::ui::makeCanvas(world, "Menu");
    menu.add<eng::CanvasGroup>().alpha = 0.95f;
    eng::ui::makePanel(menu, "Panel", eng::ui::Place::fill(20));
    for (int i = 0; i < 25; ++i) {
        const float x = (i % 2 ? 480.0f : -480.0f), y = 480 - 75.0f * static_cast<float>(i / 2);
        const std::string n = std::to_string(i);
        eng::ui::makeLabel(menu, "Label " + n, "Opción " + n, eng::ui::Place::centred({x - 330, y}, {200, 36}), 28);
        eng::ui::makeButton(menu, "Button " + n, "Comprar", eng::ui::Place::centred({x - 130, y}, {180, 36}));
        eng::ui::makeSlider(menu, "Slider " + n, eng::ui::Place::centred({x + 110, y}, {240, 20}), 0, 1, 0.5f);
        eng::ui::makeDropdown(menu, "Dropdown " + n, {"English", "Español", "Français"},
                              eng::ui::Place::centred({x + 340, y}, {180, 36}));
    }
    return menu;
}

struct MenuWorld {
    eng::NullRenderBackend backend;
    eng::World world;
    eng::RenderSystem* render;
    eng::UISystem* ui;
    MenuWorld() {
        eng::log::setQuiet(true);
        render = &world.emplaceSystem<eng::RenderSystem>(backend);
        ui = &world.emplaceSystem<eng::UISystem>();
        buildMenu(world);
        for (int i = 0; i < 3; ++i) world.frame(1.0 / 60);
    }
};

void BM_UiDrawMenu(benchmark::State& state) {
    MenuWorld m;
    for (auto _ : state) m.render->render(m.world);
    state.counters["draw_calls_per_frame"] =
        benchmark::Counter(static_cast<double>(m.backend.counts().drawCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiDrawMenu);

void BM_UiRouteFingers(benchmark::State& state) {
    // Two fingers: one holds a button, one drags a slider; a tap elsewhere each frame.
    MenuWorld m;
    m.world.input().push({eng::PointerEvent::Type::Down, 1, {830, 60}});
    m.world.input().push({eng::PointerEvent::Type::Down, 2, {1550, 60}});
    m.world.frame(1.0 / 60);
    float x = 1500;
    for (auto _ : state) {
        x = x > 1600 ? 1500 : x + 1;
        m.world.input().push({eng::PointerEvent::Type::Move, 2, {x, 60}});
        m.world.input().push({eng::PointerEvent::Type::Down, 3, {100, 1000}});
        m.world.input().push({eng::PointerEvent::Type::Up, 3, {100, 1000}});
        m.world.input().beginFrame();
        m.ui->input(m.world);
    }
}
BENCHMARK(BM_UiRouteFingers);

void BM_UiWholeFrame(benchmark::State& state) {
    MenuWorld m;
    for (auto _ : state) m.world.frame(1.0 / 60);
}
BENCHMARK(BM_UiWholeFrame);

}  // namespace
