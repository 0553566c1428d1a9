#include "game/spawning/timed_template_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/player/character.hpp"

namespace game {

void TimedTemplateSpawner::drawNext() {
    spawnTime = world().random().range(kMinWait, kMaxWait);
    if (!TokenName.empty()) TokenType = world().random().range(0, static_cast<int>(TokenName.size()) - 1);
}

void TimedTemplateSpawner::onCreate() {
    // Made now, so none is built during play. Four of each: a pickup group lives up to 10 s and the
    // next may come 3 s after the previous one is taken, so a quick gatherer has up to four out.
    templates_.prewarm(world(), templateNames(), 4);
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
        const float height = at.y + world().random().range(kLowOffset, kHighOffset);
        if (const eng::Template* t = templates_.at(world(), templateNames(), nextTemplate()))
            world().instantiate(*t, {at.x, height, at.z});
        currencies = true;
        Currency = true;
    }
    const character* c = Cha.get();
    eng::Vec3 p = self.position();
    p.y = c && c->top ? -kHalfHeight : kHalfHeight;
    self.setPosition(p);
}

}  // namespace game
