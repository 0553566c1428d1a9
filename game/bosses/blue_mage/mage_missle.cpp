/*
 * Flies a pooled missile left and settles what it touches. OnObjectSpawn resets place, rotation,
 * kick state and timer at each hand-out; after that a touch is first tested for a kick, and only a
 * missile already turned can strike an enemy. Its end switches off the container, if there is one,
 * and the missile with it.
 */
#include "game/bosses/blue_mage/mage_missle.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/shot_contacts.hpp"

namespace game {

void MageMissle::onCreate() {
    if (!myAudioSource) myAudioSource = gameObject().get<eng::AudioSource>();
    myParent = gameObject().parent();
}

void MageMissle::OnObjectSpawn() {
    if (myAudioSource) myAudioSource->play();
    if (myParent) {
        // Flight moves the missile and not its container, so a reused one must return to the
        // container's centre.
        gameObject().setLocalPosition({});
        gameObject().setRotation(myParent->rotation());
    } else {
        gameObject().setRotation({});
    }
    // A new throw is a fresh missile: an earlier kick does not carry over, nor an earlier throw's end.
    reflected = false;
    cancelInvokes();
    invoke(kLifetime, [this] { Deactivate(); });
}

void MageMissle::update() { shots::flyLeft(gameObject(), speed * time().deltaTime()); }

void MageMissle::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.gameObject();
    if (shots::turnBackAtThrower(gameObject(), o, sourceTransform.get(), world().random())) {
        reflected = true;
    } else if (reflected && shots::strikeEnemy(o, kReflectedDamage)) {
        Deactivate();
    }
}

void MageMissle::Deactivate() { (myParent ? *myParent : gameObject()).setActive(false); }

}  // namespace game
