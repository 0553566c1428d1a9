/*
 * Turns the flags its golem sets into triggers, a throw and a delayed destruction, while LineTrip
 * moves it and clears attack at the far end, which is what lets a waiting break begin.
 */
#include "game/enemies/ice/ice_golem_boulder.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/ice/line_trip.hpp"
#include "game/enemies/ice/names.hpp"

namespace game {

void IceGolemBoulder::onCreate() { anim = gameObject().getInChildren<eng::Animator>(true); }

void IceGolemBoulder::onStart() {
    if (StartPos) gameObject().setPosition(StartPos->position());
}

void IceGolemBoulder::update() {
    eng::Animator* a = anim.get();
    if (spawnboulder && a) a->setTrigger(ice_names::kBoulderSpawnTrigger);
    // Told again every frame while it breaks: a second destruction of the same object does nothing.
    if (BreakBoulder && !attack) {
        if (a) a->setTrigger(ice_names::kBoulderBreakTrigger);
        world().destroy(gameObject(), kBreakSeconds);
    }
    LineTrip throw_{attack, GoBack, lerpPct, StartPos, EndMarker};
    // At the default speeds progress grows by 1.2 a second, so one way takes about 0.83 s.
    throw_.advance(gameObject(), speed * Acceleration * time().deltaTime());
}

}  // namespace game
