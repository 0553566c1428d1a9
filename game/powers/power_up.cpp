#include "game/powers/power_up.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/powers/shield_break_power_up.hpp"
#include "game/core/object_pooler.hpp"

#include <cmath>

namespace game {

namespace {
constexpr float kTakenSpeed = -10;  // moves right with the character at its full speed
constexpr float kArrowDelay = 0.2f;
constexpr float kFadeDelay = 0.3f;
}  // namespace

void PowerUp::onCreate() { anim = gameObject().get<eng::Animator>(); }

void PowerUp::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    tokenTag = tags::kShadowTokenArrow;
}

// The drift and the bob are in the frame of the token's container: a fight that rides along with the
// camera carries its tokens, so they cross its screen as slowly as they would cross a still one.
void PowerUp::OnObjectSpawn() {
    canCollide = true;
    frequency = magnitude = speed = 1;
    pos = gameObject().localPosition();
    axis = gameObject().localRotation() * eng::Vec3::up();
}

void PowerUp::update() {
    pos += eng::Vec3{-1, 0, 0} * (time().deltaTime() * speed);
    gameObject().setLocalPosition(pos + axis * (std::sin(float(time().time()) * frequency) * magnitude));
}

void PowerUp::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().tag != tags::kPlayer || !canCollide) return;
    if (anim) anim->setTrigger("Activate!");
    startSequence(SpawnShadowMissle());
    frequency = 0;
    magnitude = 0;
    speed = kTakenSpeed;
    canCollide = false;
}

eng::Sequence PowerUp::SpawnShadowMissle() {
    co_await eng::WaitSeconds{kArrowDelay};
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    eng::Object* arrow =
        myObjectPooler ? myObjectPooler->SpawnFromPool(tokenTag, gameObject().position(), {}) : nullptr;
    if (arrow)
        if (auto* shot = arrow->get<ShieldBreakPowerUp>()) shot->StartDeactivate(kArrowLifetime);
    co_await eng::WaitSeconds{kFadeDelay};
    gameObject().setActive(false);
}

}  // namespace game
