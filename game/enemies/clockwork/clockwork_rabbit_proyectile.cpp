#include "game/enemies/clockwork/clockwork_rabbit_proyectile.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/clockwork/names.hpp"
#include "game/enemies/common/shot_contacts.hpp"

#include <cmath>

namespace game {

// At creation rather than first activation: the pool hands the ball out before it first starts, and
// that hand-out already needs its container.
void ClockworkRabbitProyectile::onCreate() {
    if (!myAudioSource) myAudioSource = gameObject().get<eng::AudioSource>();
    if (hasParent) myParent = gameObject().parent();
    authoredSpeed_ = speed;
}

void ClockworkRabbitProyectile::onStart() {
    localmagnitude = 0;
    catchFlightLine();
    if (hasParent && !myParent) myParent = gameObject().parent();
}

void ClockworkRabbitProyectile::catchFlightLine() {
    pos = gameObject().position();
    axis = gameObject().up();
}

void ClockworkRabbitProyectile::OnObjectSpawn() {
    if (eng::AudioSource* s = myAudioSource.get()) s->play();
    deactivateTime = maxDeactivateTime;
    if (const eng::Object* parent = myParent.get()) {
        gameObject().setLocalPosition({});
        gameObject().setRotation(parent->rotation());
    }
    localmagnitude = 0;
    reflected = false;
    // A kick quickens the ball; its next throw drifts at the authored pace again.
    speed = authoredSpeed_;
    catchFlightLine();
}

void ClockworkRabbitProyectile::update() {
    const float dt = time().deltaTime();
    // A ball its container never took back would wave on until the pool came round to it.
    deactivateTime -= dt;
    if (deactivateTime <= 0) {
        deactivate();
        return;
    }
    if (localmagnitude < magnitude) localmagnitude += kGrowthPerFrame;
    eng::Object& self = gameObject();
    if (reflected) {
        shots::flyLeft(self, kReflectedSpeed * dt);
        return;
    }
    pos += eng::Vec3{-1, 0, 0} * (dt * speed);
    const float wave = std::sin(static_cast<float>(time().time()) * frequency) * localmagnitude;
    self.setPosition(pos + axis * wave);
}

void ClockworkRabbitProyectile::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    eng::Object& self = gameObject();
    if (shots::isKick(o)) {
        speed = kKickedSpeed;
        reflected = true;
        eng::log::info(std::string(clockwork_names::kKickLog));
        // A rabbit destroyed meanwhile reads as gone: the ball flies off at random instead.
        const eng::Object* rabbit = sourceTransform.get();
        if (shots::kickAims(o) && rabbit)
            shots::face(self, 180 + shots::angleTo(self.position(), rabbit->position()));
        else
            shots::face(self, shots::randomKickAngle(world().random()));
        return;
    }
    if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        eng::log::info(std::string(clockwork_names::kHitLog) + o.name);
        deactivate();
    }
}

void ClockworkRabbitProyectile::deactivate() {
    if (eng::Object* parent = myParent.get())
        parent->setActive(false);
    else
        gameObject().setActive(false);
}

}  // namespace game
