/*
 * Holds a chosen index into options, mirrors it in the caption, and opens a temporary list to pick
 * from. The list is a separate canvas that show builds from scratch and hide destroys, with list_
 * as the only link to it. Every change of value goes through set, which clamps, updates the
 * caption and then notifies.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_system.hpp"

#include <algorithm>

namespace eng {

// The caption link, the open list and the listeners are not copied: a copy finds its own label in
// onCreate and never closes the list of the original.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable<Dropdown, Selectable>(other), options(other.options), itemHeight(other.itemHeight),
      value_(other.value_) {}

std::unique_ptr<Component> Dropdown::asBuilt() const {
    auto copy = std::make_unique<Dropdown>(*this);
    keepLinksIn(*copy);
    copy->captionText = captionText;
    return copy;
}

void Dropdown::set(int v, bool notify) {
    // With no options this is 0, so the clamp range stays valid.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    v = std::clamp(v, 0, last);
    // Compared after clamping: with three options and 2 chosen, asking for 7 gives 2 again and
    // notifies nobody.
    const bool changed = v != value_;
    value_ = v;
    refreshShownValue();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::refreshShownValue() {
    if (!captionText) return;
    // The options may have been shortened since the value was set; the caption is then empty until
    // the next set.
    captionText->text = value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::onCreate() {
    Selectable::onCreate();
    if (!captionText)
        if (Object* label = gameObject().findChild("Label")) captionText = label->get<Text>();
    set(value_, false);
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list does not hang below this object, so disabling the drop-down would otherwise leave
    // it open.
    hide();
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (isInteractable() && !isExpanded()) show();
}

void Dropdown::show() {
    if (isExpanded() || options.empty()) return;
    auto* rt = gameObject().get<RectTransform>();
    if (!rt) return;
    World& w = world();
    const Rect r = rt->screenRect(UISystem::mappingOf(w));
    const float rowHeight = itemHeight > 0 ? itemHeight : std::max(r.h, 1.0f);
    const float listHeight = rowHeight * static_cast<float>(options.size());

    // Its own canvas just above the one the drop-down is in, so the list covers everything near it.
    const Canvas* home = gameObject().getInParent<Canvas>();
    while (home && !home->isRoot()) home = home->gameObject().parent()->getInParent<Canvas>();
    // Sorted by the outermost canvas, as a nested one does not draw itself: order 5 there gives
    // the list 1005.
    Object& root = ui::makeCanvas(w, gameObject().name + " List", home ? home->sortingOrder + 1000 : 1000);
    if (home && home->renderMode == Canvas::RenderMode::ScreenSpace) root.get<Canvas>()->sortingLayer = home->sortingLayer;
    list_ = &root;

    // A tap outside the list lands here and only closes it.
    Object& blocker = w.create("Blocker", &root);
    // Made before the panel, so the panel lies over it and gets the touches on its rows.
    blocker.add<RectTransform>().stretch();
    blocker.add<Image>().color = Color::clear();
    blocker.add<Button>().onClick.addListener([this] { hide(); });

    // Below the drop-down, or above it when there is no room below.
    const float canvasHeight = UISystem::mappingOf(w).canvasSize.y;
    // Stays below when there is no room above either. On a height of 1080, a drop-down at y 900,
    // 60 high, with a 240 list would reach 1200, so the list goes above, from 660 to 900.
    const bool below = r.y + r.h + listHeight <= canvasHeight || r.y < listHeight;
    const float topY = below ? r.y + r.h : r.y - listHeight;  // screen y of the list's top edge
    Image& panel = ui::makeDropdownList(root, "Panel", ui::Place::at({0, 1}, {r.x, -topY}, {r.w, listHeight}));

    for (size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        // Rows of 60 step by 60 but are 52 high, leaving 8 between neighbours; index 2 sits at
        // -124.
        const ui::Place row = ui::Place::at({0.5f, 1}, {0, -rowHeight * index - 4}, {r.w - 24, rowHeight - 8});
        Button& item = ui::makeDropdownItem(panel.gameObject(), "Item " + std::to_string(i), options[i], row,
                                            index == value_);
        item.onClick.addListener([this, index] {
            // Closed first, so listeners of the new value find the list gone. The item lives until
            // the end of the frame, so this listener can finish.
            hide();
            setValue(index);
        });
    }
}

void Dropdown::hide() {
    // Does nothing when no list is open, so it can be called at any time.
    if (Object* list = list_.get()) {
        list->setActive(false);  // gone from sight and touch at once; removed at the end of the frame
        list->world().destroy(*list);
    }
    list_.reset();
}

}  // namespace eng
