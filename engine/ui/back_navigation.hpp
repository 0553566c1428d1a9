#pragma once
// What the phone's back key (and Escape, and a controller's B) means in a scene: the scene lists its
// pages, each with the control that closes it, and back presses the control of the topmost page that
// is showing. A page shows while it is active and its middle is on the canvas (a page slid off to the
// side is not). Windows lie over pages; within each, those listed later lie over earlier ones, as later
// siblings are drawn over earlier ones. A page that shows with its control greyed out (a page sliding
// in) takes the back and does nothing, so back never reaches a page beneath it; so does one listed
// without a control (a question that must be answered). With no page showing, `otherwise` runs.
//
//   auto& back = world.create("Back").add<eng::BackNavigation>();
//   back.add(pauseButton.gameObject(), &pauseButton);                 // playing: back pauses
//   back.add(pauseMenu, &resumeButton, BackNavigation::Layer::Window);  // paused: back resumes

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

#include <functional>
#include <vector>

namespace eng {

class BackNavigation : public Component {
public:
    std::function<void()> otherwise;

    enum class Layer { Page, Window };
    void add(Object& page, Button* closer, Layer layer = Layer::Page) {
        pages_.push_back({Ref<Object>(&page), Ref<Button>(closer), layer});
    }
    // The page showing on top now (nullptr: none).
    Object* topPage() const;
    // Back once, as if the key was pressed: what the key did (false when nothing showed and there is
    // no `otherwise`).
    bool goBack();

    void update() override;

private:
    struct Page {
        Ref<Object> page;
        Ref<Button> closer;
        Layer layer;
    };
    const Page* top() const;
    std::vector<Page> pages_;
};

}  // namespace eng
