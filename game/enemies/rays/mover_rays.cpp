/*
 * Connects the carrier's animator to its two emitters: a delayed call triggers the slide-in, the
 * clip's event starts both emitters, and the stage's state triggers the slide-out. The animator is
 * not looked up here, so it has to be authored; without it neither slide is triggered and no clip
 * event starts the rays.
 */
#include "game/enemies/rays/mover_rays.hpp"

#include "engine/animation/animator.hpp"
#include "game/enemies/rays/names.hpp"
#include "game/enemies/rays/ray_enemy.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void MoverRays::onCreate() {
    if (eng::Animator* a = myAnimator.get())
        a->registerEvent(ray_names::kStartRaysEvent, *this, [this] { StartRays(); });
}

void MoverRays::onStart() {
    invoke(StartTime, [this] { MoveToPosition(); });
}

void MoverRays::update() {
    const GameStats* stats = GameStats::stats.get();
    if (stats && stats->spawnHouse)
        if (eng::Animator* a = myAnimator.get()) a->setTrigger(ray_names::kEndTrigger);
}

void MoverRays::StartRays() {
    if (RayEnemy* up = RayUp.get()) up->StartRayLoop();
    if (RayEnemy* down = RayDown.get()) down->StartRayLoop();
}

void MoverRays::MoveToPosition() {
    if (eng::Animator* a = myAnimator.get()) a->setTrigger(ray_names::kInTrigger);
}

}  // namespace game
