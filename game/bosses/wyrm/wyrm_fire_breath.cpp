/*
 * Hides the breath when its clip fires the Deactivate event; without an animator on the object the
 * event is not bound.
 */
#include "game/bosses/wyrm/wyrm_fire_breath.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/bosses/wyrm/names.hpp"

namespace game {

void WyrmFireBreath::onCreate() {
    if (auto* anim = gameObject().get<eng::Animator>())
        anim->registerEvent(wyrm_names::kDeactivateEvent, *this, [this] { Deactivate(); });
}

void WyrmFireBreath::Deactivate() { gameObject().setActive(false); }

}  // namespace game
