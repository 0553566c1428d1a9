#include "game/spawning/timed_template_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/player/character.hpp"

namespace game {

void TimedTemplateSpawner::drawNext() {
    spawnTime = world().random().range(kMinWait, kMaxWait);
    if (!TokenName.empty()) TokenType = world().random().range(0, static_cast<int>(TokenName.size()) - 1);
}

void TimedTemplateSpawner::onStart() {
    drawNext();
    Cha = world().findComponent<character>();
}

void TimedTemplateSpawner::update() {
    if (TokenCount <= 0 && currencies) {
        drawNext();
        Currency = false;
        currencies = false;
    }
    if (!Currency) spawnTime -= time().deltaTime();
    eng::Object& self = gameObject();
    if (spawnTime <= 0 && !Currency) {
        TokenCount = 1;
        const eng::Vec3 at = self.position();
        world().instantiate(templatePath(), {at.x, at.y + world().random().range(kLowOffset, kHighOffset), at.z});
        currencies = true;
        Currency = true;
    }
    const character* c = Cha.get();
    eng::Vec3 p = self.position();
    p.y = c && c->top ? -kHalfHeight : kHalfHeight;
    self.setPosition(p);
}

}  // namespace game
