#include "content/levels/steampunk/griffin_look.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace content::steampunk {

// The offsets are in the body's own units, so the picture and the hit area squash and swell with the
// body's clips.
void GriffinLook::follow() {
    const float y = gameObject().position().y;
    const float offset = offsetAt(y);
    if (eng::SpriteRenderer* r = picture.get()) r->pivot.y = 0.5f - offset / r->size.y;
    if (eng::Collider* c = hitArea.get()) c->offset = {c->offset.x, offset};
    if (eng::Object* b = beak.get()) {
        const float turn = y > 0 ? 1.0f : -1.0f;  // the picture is drawn upside down below the line
        b->setLocalPosition({beakFromCentre.x, offset + turn * beakFromCentre.y, 0});
    }
}

}  // namespace content::steampunk
