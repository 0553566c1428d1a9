/*
 * Finds the topmost showing page and presses its closer when back is pressed. Everything is worked
 * out from the page list at that moment, so pages can come and go without telling this component.
 */
#include "engine/ui/back_navigation.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {

bool showing(const Object& page) {
    if (!page.activeInHierarchy()) return false;
    const RectTransform* rt = page.get<RectTransform>();
    // Without a rectangle there is no position to test, so being active is enough.
    if (!rt) return true;
    const Vec2 middle = rt->middleNow();
    return middle.x >= 0 && middle.x <= Input::kCanvasWidth && middle.y >= 0 && middle.y <= Input::kCanvasHeight;
}

}  // namespace

const BackNavigation::Page* BackNavigation::top() const {
    // Pages added as A (Page), B (Window), C (Page) are tried as B, C, A; destroyed ones are
    // passed over.
    for (Layer layer : {Layer::Window, Layer::Page})
        for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
            if (it->layer == layer && it->page && showing(*it->page)) return &*it;
    return nullptr;
}

Object* BackNavigation::topPage() const {
    const Page* p = top();
    return p ? p->page.get() : nullptr;
}

bool BackNavigation::goBack() {
    if (const Page* p = top()) {
        // The same check a finger's click makes: a greyed-out control does nothing.
        Button* closer = p->closer.get();
        // A listener may add pages and so move the list, which is why p is not used after this
        // call.
        if (closer && closer->isInteractable()) closer->onClick.invoke();
        return true;
    }
    if (!otherwise) return false;
    otherwise();
    return true;
}

void BackNavigation::update() {
    if (world().input().pressed(InputAction::Back)) goBack();
}

}  // namespace eng
