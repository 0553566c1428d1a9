#include "game/powers/kick.hpp"

#include "engine/core/world.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"

namespace game {

void Kick::link() {
    gameObject().name = std::string(tags::kKickName);
    deactivateMaxTime = 0.2f;
    if (character* c = world().findComponent<character>()) cha = &c->gameObject();
}

// Both moments: the pool makes the copy before the character of the scene may exist.
void Kick::onCreate() { link(); }
void Kick::onStart() { link(); }

void Kick::update() {
    if (eng::Object* body = cha.get()) gameObject().setPosition(body->position());
    if (deactivateTime < 0)
        gameObject().setActive(false);
    else
        deactivateTime -= time().deltaTime();
}

}  // namespace game
