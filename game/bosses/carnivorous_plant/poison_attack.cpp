#include "game/bosses/carnivorous_plant/poison_attack.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/bosses/carnivorous_plant/names.hpp"
#include "game/player/character.hpp"

#include <string>

namespace game {

void PoisonAttack::take() {
    if (!part) part = gameObject().get<eng::ParticleSystem>();
    eng::ParticleSystem* p = part.get();
    if (!p || p->collision.onCollision) return;
    p->collision.enabled = true;
    p->collision.accepts = [](const eng::Object& o) { return o.get<character>() != nullptr; };
    p->collision.onCollision = [this](eng::Object& o) { onParticleTouch(o); };
}

void PoisonAttack::prepare() {
    take();
    if (eng::ParticleSystem* p = part.get()) p->prepare();
}

void PoisonAttack::onCreate() {
    take();
    if (auto* a = gameObject().get<eng::Animator>())
        a->registerEvent(carnivorous_plant_names::kCloudFadeEvent, *this, [this] { FadeCloud(); });
}

// Each cloud breathes out afresh.
void PoisonAttack::onEnable() {
    take();
    if (eng::ParticleSystem* p = part.get()) {
        p->clear();
        p->play();
    }
}

void PoisonAttack::update() { take(); }

// Nothing in the game sets the character's `hit`; its window after a hit is what keeps a cloud, whose
// particles touch it every frame, from taking a heart a frame.
void PoisonAttack::onParticleTouch(eng::Object& touched) {
    character* cha = touched.get<character>();
    if (!cha || cha->hit || cha->InvulnerableHitActive) return;
    cha->LoseHealth(1, 1, 1, 1, 1, true, 1, 3);
}

void PoisonAttack::FadeCloud() {
    if (eng::ParticleSystem* p = part.get()) p->stop();
}

}  // namespace game
