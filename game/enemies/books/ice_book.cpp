#include "game/enemies/books/ice_book.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/enemies/books/ice_lance.hpp"

namespace game {

void IceBook::applyLevelValues(int levelIndicator) {
    if (levelIndicator > 1) {
        BookHealth = 45;
        BookSelfDamage = 15;
    }
}

void IceBook::registerEvents(eng::Animator& a) {
    a.registerEvent("IceLance", *this, [this] { IceLance(); });
}

void IceBook::IceLance() {
    eng::Object* container = takeShot(iceLanceTag, true);
    if (!container) return;
    // A lance that struck an enemy last time is still switched off: both go out again, fresh.
    for (eng::Object* child : container->children()) {
        child->setActive(true);
        if (auto* lance = child->get<game::IceLance>()) {
            lance->OnObjectSpawn();
            lance->sourceTransform = &gameObject();
        }
    }
}

}  // namespace game
