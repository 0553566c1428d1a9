/*
 * Makes an object active or inactive to match whether a picture is drawn.
 */
#include "content/common/shown_with.hpp"

#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace content {

void ShownWith::follow() {
    eng::Object* o = shown.get();
    const eng::SpriteRenderer* p = picture.get();
    if (!o || !p) return;
    const bool drawn = p->enabled() && (!followAlpha || p->color.a > 0);
    // Acts only on a change, sparing repeated setActive calls.
    if (o->activeSelf() != drawn) o->setActive(drawn);
}

}  // namespace content
