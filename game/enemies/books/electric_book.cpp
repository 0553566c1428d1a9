/*
 * Gives the electric book its numbers, its slower attack timings and its throw, which an animation
 * event starts and which tells the ball who threw it.
 */
#include "game/enemies/books/electric_book.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "game/core/scenes.hpp"
#include "game/enemies/books/electric_ball.hpp"

namespace game {

void ElectricBook::applyLevelValues(int levelIndicator) {
    if (levelIndicator > 1) {
        // Health and wear rise together, so the book still lasts three attacks: 6 / 2 on the first
        // level, 18 / 6 from the second.
        BookHealth = 18;
        BookSelfDamage = 6;
    }
}

void ElectricBook::registerEvents(eng::Animator& a) {
    a.registerEvent("ElectricBall", *this, [this] { ElectricBall(); });
}

EnemyTimings ElectricBook::timings() const {
    EnemyTimings t;
    t.attackMin = 1.0f;
    t.attackMax = 2.5f;
    return t;
}

bool ElectricBook::reportsToSpawner() const { return !eng::equalsIgnoreCase(world().scenes().activeName(), scenes::levelScene(2)); }

void ElectricBook::ElectricBall() {
    eng::Object* container = takeShot(electricBallTag, false);
    if (!container) return;
    // The game:: is needed: inside this class, ElectricBall alone names the method.
    if (auto* ball = container->getInChildren<game::ElectricBall>()) ball->sourceTransform = &gameObject();
}

}  // namespace game
