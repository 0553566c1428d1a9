/*
 * Ties the throw to an animation event, so the clip times it.
 */
#include "game/enemies/books/book.hpp"

#include "engine/animation/animator.hpp"

namespace game {

void Book::registerEvents(eng::Animator& a) {
    a.registerEvent("FireBall", *this, [this] { FireBall(); });
}

}  // namespace game
