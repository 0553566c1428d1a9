#include "content/common/enemy_bar.hpp"

#include "content/common/shown_with.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"

namespace content {

namespace {
// The bar pictures' sizes in reference pixels; 1 world unit is 108 of them.
constexpr eng::Vec2 kFrame{112, 20};
constexpr float kFillInset = 5;
constexpr float kUnitsPerPixel = 1.0f / 108.0f;

void untouchable(eng::Object& o) {
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<eng::Graphic*>(c.get())) g->raycastTarget = false;
    for (size_t i = 0; i < o.childCount(); ++i) untouchable(*o.child(i));
}
}  // namespace

void addEnemyHealthBar(eng::Object& enemy, float height, eng::SpriteRenderer* shownWith, bool byAlpha) {
    eng::Canvas& canvas = eng::ui::makeWorldCanvas(enemy, "Canvas", kFrame, kUnitsPerPixel);
    canvas.gameObject().setLocalPosition({0, height, 0});
    eng::Slider& bar = eng::ui::makeBar(canvas.gameObject(), "Slider", eng::ui::Place::fill());
    eng::Object& o = bar.gameObject();
    if (eng::Object* back = o.findChild("Background"))
        if (auto* image = back->get<eng::Image>()) {
            image->sprite = "sprites/bars/enemy_bar_frame.svg";
            image->sliceBorder = {};  // stretched: the theme's edges belong to the theme's picture
            image->color = eng::Color::white();
        }
    if (eng::Object* area = o.findChild("Fill Area")) eng::ui::Place::fill(kFillInset).applyTo(*area->get<eng::RectTransform>());
    if (eng::Object* fill = o.findChild("Fill Area/Fill"))
        if (auto* image = fill->get<eng::Image>()) {
            image->sprite = "sprites/bars/enemy_bar_fill.svg";
            image->sliceBorder = {};  // stretched: the theme's edges belong to the theme's picture
            image->color = eng::Color::white();
        }
    // A bar over an enemy is seen, never touched: a finger on it still holds the screen.
    untouchable(canvas.gameObject());
    if (shownWith) {
        auto& follow = enemy.add<ShownWith>();
        follow.shown = &canvas.gameObject();
        follow.picture = shownWith;
        follow.followAlpha = byAlpha;
    }
}

}  // namespace content
