#pragma once
// Routes this frame's pointers to the UI. Each finger goes to the topmost control under it (hit order is
// the reverse of drawing order: later siblings above earlier ones, canvases by sorting layer and order);
// that control gets the finger's moves and its release even after the finger slides off, and a click when
// the finger is lifted over it again. Fingers are independent, so two controls can be held at once.
//
// What stops a finger: an active, enabled graphic that is a raycast target, whose canvas groups all block
// and have not faded to nothing. The control that receives it is the first object from that graphic up to
// its canvas with an enabled PointerHandler; a control that is not interactable takes the finger and does
// nothing with it (a greyed-out button never lets a tap through to what is behind it).
//
// Keys and controllers: the menu steps (d-pad, arrows) move a focus between the focusable controls a
// finger could tap now (visible, interactable, not covered), nearest first in the step's direction;
// the first step focuses the one nearest the middle. Confirm presses the focused control with a
// finger of its own, at its middle, and lets go when confirm is let go: the same press, drag and
// click a finger makes. With nothing focused confirm holds at the keyboard's spot, like space.

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

#include <vector>

namespace eng {

class Canvas;
class Graphic;
class PointerHandler;

class UISystem : public System {
public:
    // Room for the canvases a busy scene has at once (each enemy's health bar is one), so that an enemy
    // coming back with its bar does not grow the lists in the middle of play.
    static constexpr size_t kCanvasRoom = 128;

    UISystem() {
        canvases_.reserve(kCanvasRoom);
        sorted_.reserve(kCanvasRoom);
    }
    void input(World& world) override;
    // Fingers on controls that survive the scene change keep them; the rest let go.
    void sceneUnloaded(World&) override;

    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);

    // The topmost graphic that stops a finger at this point (canvas pixels, y down), as laid out now.
    Graphic* raycast(World& world, Vec2 position);
    // The control a finger landing at this point would go to (the object whose handlers take it), or
    // nullptr when nothing there takes fingers.
    Object* controlAt(World& world, Vec2 position) { return controlFor(raycast(world, position)); }
    // Whether a finger is held by some control.
    bool isHeld(int64_t pointer) const;
    // The control the menu steps have reached, if it is still there to tap.
    Selectable* focused() const;
    // The mapping used for world-space canvases: the render system's camera, or a default one.
    static ScreenMapping mappingOf(const World& world);

private:
    struct Hit {
        Graphic* graphic;
        Rect rect;
    };
    struct Capture {
        int64_t pointer;
        Ref<Component> component;
        PointerHandler* handler;
        Ref<Object> control;
    };

    void rebuildHits(World& world);
    Graphic* topmost(Vec2 position) const;
    // The object whose handlers take a finger that landed on g (nullptr if none).
    Object* controlFor(Graphic* g) const;
    void press(const PointerEvent& e);
    void drag(const PointerEvent& e);
    void release(World& world, const PointerEvent& e, bool mayClick = true);
    // What the focus may move to now, with where each is.
    struct Focusable {
        Selectable* control;
        Rect rect;
    };
    void gatherFocusables(World& world);
    void actOn(World& world, const ActionEvent& e);
    void moveFocus(Vec2 direction);
    void setFocus(Selectable* s);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<Hit> hits_;
    std::vector<Capture> captures_;
    std::vector<Capture> releasing_;
    // Handlers may change the tree (or load a scene): the hit list is rebuilt before the next event.
    bool hitsStale_ = true;
    std::vector<Focusable> focusables_;
    Ref<Selectable> focused_;
    bool confirmHeld_ = false;
    Vec2 confirmAt_;
};

}  // namespace eng
