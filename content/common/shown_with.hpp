#pragma once
// Keeps an object shown exactly while a picture is drawn: an enemy's bar stays hidden while the enemy
// waits unseen to appear, so no empty bar floats where nothing is.
//
// Authoring: on the object to show and hide's parent (it must stay active itself), `shown` the object,
// `picture` the renderer it follows; both set when the template is built, so they hold in every life
// of a recycled copy.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace content {

class ShownWith : public eng::Cloneable<ShownWith> {
public:
    eng::Ref<eng::Object> shown;
    eng::Ref<eng::SpriteRenderer> picture;
    // Also hidden while the picture is wholly transparent: for an enemy whose clips make it vanish
    // by its alpha (it shows again a frame into its fade-in).
    bool followAlpha = false;

    void onEnable() override { follow(); }
    void lateUpdate() override { follow(); }

private:
    void follow();
};

}  // namespace content
