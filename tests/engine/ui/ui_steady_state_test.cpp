// An unchanged menu costs no heap allocation per frame: drawing, the layout pass, and fingers held on
// controls and dragging a slider.

#include "support/allocation_counter.hpp"

#include "engine/core/world.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

using namespace eng;

TEST(UiSteadyState, AFrameOfAnUnchangedMenuAllocatesNothing) {
    NullRenderBackend backend;
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    world.emplaceSystem<UISystem>();
    Object& menu = ui::makeCanvas(world, "Menu");
    menu.add<CanvasGroup>().alpha = 0.9f;
    ui::makePanel(menu, "Panel", ui::Place::fill(40));
    for (int i = 0; i < 10; ++i) {
        const float y = 400 - 80.0f * i;
        ui::makeLabel(menu, "Label " + std::to_string(i), "Volumen de la música", ui::Place::centred({-500, y}, {400, 60}));
        ui::makeButton(menu, "Button " + std::to_string(i), "Comprar", ui::Place::centred({0, y}, {300, 70}));
        ui::makeSlider(menu, "Slider " + std::to_string(i), ui::Place::centred({500, y}, {400, 30}));
    }
    // A finger held on a button and one dragging a slider, as during a hold power and a volume change.
    world.input().push({PointerEvent::Type::Down, 1, {960, 140}});
    world.input().push({PointerEvent::Type::Down, 2, {1400, 140}});
    for (int i = 0; i < 5; ++i) {
        world.input().push({PointerEvent::Type::Move, 2, {1400.0f + i, 140}});
        world.frame(1.0 / 60);
    }
    backend.resetCounts();

    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) {
        world.input().push({PointerEvent::Type::Move, 2, {1300.0f + 10 * i, 140}});
        world.frame(1.0 / 60);
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_GE(backend.counts().drawCalls, 300u);  // the menu really was drawn each frame
    EXPECT_EQ(backend.counts().textRequests, 200u);  // 20 labels, each asked once a frame
}

TEST(UiSteadyState, CanvasesComingBackDuringPlayAllocateNothing) {
    // Enemies carry health bars on canvases of their own and come and go all stage long; the first time
    // more of them are out at once than ever before must not grow the UI's lists either.
    World world;
    world.emplaceSystem<UISystem>();
    std::vector<Object*> bars;
    for (size_t i = 0; i < UISystem::kCanvasRoom - 1; ++i) {
        Object& enemy = world.create("Enemy " + std::to_string(i));
        ui::makeWorldCanvas(enemy, "Health Bar", {100, 12});
        enemy.setActive(false);
        bars.push_back(&enemy);
    }
    ui::makeCanvas(world, "HUD");
    world.input().push({PointerEvent::Type::Down, 1, {960, 540}});  // a finger seen once before
    world.frame(1.0 / 60);
    world.input().push({PointerEvent::Type::Up, 1, {960, 540}});
    world.frame(1.0 / 60);

    testing_support::AllocationCounter allocations;
    for (Object* enemy : bars) enemy->setActive(true);
    world.input().push({PointerEvent::Type::Down, 1, {960, 540}});  // the hit list is built over all of them
    world.frame(1.0 / 60);
    EXPECT_EQ(allocations.count(), 0u);
}
