#pragma once
// Something a UI tree draws (an image or a label). It is also what a finger hits: the topmost graphic
// under the finger that is a raycast target decides which control receives it.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_backend.hpp"

#include <string_view>

namespace eng {

// Where and how a graphic is drawn this time.
struct UiDrawState {
    Rect screen;          // canvas pixels, y down
    Vec2 scale{1, 1};     // canvas pixels per layout pixel of this element
    float textScale = 1;  // canvas pixels per layout pixel at the canvas root
    float alpha = 1;      // canvas-group opacity down to here
};

// A control that tints its graphic by state (normal, pressed, disabled), and may swap its picture.
class TintSource {
public:
    virtual ~TintSource() = default;
    virtual Color currentTint() const = 0;
    // A picture for the current state instead of the graphic's own; empty keeps the graphic's.
    virtual std::string_view currentSprite() const { return {}; }
};

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether fingers stop here; decorative pieces turn it off so touches reach what is under them.
    bool raycastTarget = true;

    Graphic() = default;
    Graphic(const Graphic& other) : Component(other), color(other.color), raycastTarget(other.raycastTarget) {}
    Graphic& operator=(const Graphic& other) {
        Component::operator=(other);
        color = other.color;
        raycastTarget = other.raycastTarget;
        return *this;
    }

    virtual void drawUi(RenderBackend& backend, const UiDrawState& state) = 0;

    // Colour after the control's tint and the group opacity.
    Color drawColor(float alpha) const;
    std::string_view stateSprite() const { return tint_ && tintOwner_ ? tint_->currentSprite() : std::string_view{}; }
    void setTintSource(Component* owner, const TintSource* source);

private:
    Ref<Component> tintOwner_;
    const TintSource* tint_ = nullptr;
};

}  // namespace eng
