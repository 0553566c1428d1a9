/*
 * Runs the Wyrm from two sides. Each frame, update counts the element and ice timers down and
 * brings portals, skin and hit tint into step, while the clip events bound in onCreate make the
 * moves. A change of element is a round trip: NewPortal triggers the current portal, that portal's
 * clip calls ChangeElement, and the next update shows the new portal and skin. The state
 * behaviours and the ice formation also write ice and the timers.
 */
#include "game/bosses/wyrm/boss_wyrm.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/bosses/wyrm/wyrm_thunder_ball.hpp"
#include "game/core/show.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/player_settings.hpp"

namespace game {

namespace {

// Health the Wyrm pays for its own moves, taken as damage when the move's clip event fires.
constexpr float kBallWear = 3, kFireBreathWear = 5, kRiftWear = 3;
constexpr eng::Vec3 kFireBallOffset{-3, 0, 0};
// The electric ball leaves from the mouth, a little lower than the fire ball.
constexpr eng::Vec3 kElectricBallOffset{-3.479728f, -0.07675886f, 0};
constexpr float kHitFlashSeconds = 0.12f;
const eng::Color kHitTint{1, 0.45f, 0.45f, 1};

// The Wyrm's pictures for each element, whole paths: a change of element builds no text.
struct Skin {
    // The views point at string literals, which live as long as the program; a view of a temporary
    // string would dangle.
    std::string_view body, head, wing;
};
constexpr Skin kFireSkin{"sprites/wyrm/body_fire.svg", "sprites/wyrm/head_fire.svg", "sprites/wyrm/wing_fire.svg"};
constexpr Skin kIceSkin{"sprites/wyrm/body_ice.svg", "sprites/wyrm/head_ice.svg", "sprites/wyrm/wing_ice.svg"};
constexpr Skin kThunderSkin{"sprites/wyrm/body_thunder.svg", "sprites/wyrm/head_thunder.svg",
                            "sprites/wyrm/wing_thunder.svg"};

const Skin& skinOf(int element) {
    switch (element) {
        case BossWyrm::kIce: return kIceSkin;
        case BossWyrm::kElectric: return kThunderSkin;
        default: return kFireSkin;
    }
}

}  // namespace

float BossWyrm::drawTimeToChange() { return world().random().range(15.0f, 25.0f); }
float BossWyrm::drawIceTimer() { return world().random().range(10.0f, 15.0f); }

void BossWyrm::onCreate() {
    myObjectPooler = ObjectPooler::Instance;
    // Falls back to the parent, or to the Wyrm itself when it has none; Death destroys whatever
    // this names.
    if (!container) container = gameObject().parent() ? gameObject().parent() : &gameObject();
    setUpBoss(kFullHealth);
    timeToChange = drawTimeToChange();
    // Must be above zero before the first formation: with the default 0, update would clear ice
    // and its flag on each frame.
    iceTimer = drawIceTimer();
    updateWorldFlag(*container);
    if (anim) {
        anim->registerEvent(wyrm_names::kShootEvent, *this, [this] { Shoot(); });
        anim->registerEvent(wyrm_names::kRayEvent, *this, [this] { Ray(); });
        anim->registerEvent(wyrm_names::kRiftAttackEvent, *this, [this] { RiftAttack(); });
        anim->registerEvent(wyrm_names::kNewPortalEvent, *this, [this] { NewPortal(); });
        anim->registerEvent(wyrm_names::kDeactivatePortalAfterDeathEvent, *this,
                            [this] { DeactivatePortalAfterDeath(); });
        anim->registerEvent(wyrm_names::kDeathEvent, *this, [this] { Death(); });
    }
    applySkin();
}

void BossWyrm::update() {
    const float dt = time().deltaTime();
    if (!isChanging) timeToChange -= dt;
    showPortals();
    if (ice) iceTimer -= dt;
    // Holds on each frame until the formation's Deactivate draws a new iceTimer, so ice and the
    // flag stay down while it shatters.
    if (iceTimer <= 0) {
        ice = false;
        if (anim) anim->setBool(wyrm_names::kIceFlag, false);
    }
    if (container) updateWorldFlag(*container);
    checkDeath(boss_names::kDieTrigger);
    applySkin();
    flashOnHit();
}

void BossWyrm::showPortals() {
    // While the ice formation stands the ice portal is left as it is: the change it is closing for
    // may still be on its way.
    if (element == kIce && ice) return;
    // Elements count from 1 and the array from 0: element 3 shows portals[2] and hides the other
    // two.
    for (int i = 0; i < 3; ++i) show(portals[i], i == element - 1);
}

void BossWyrm::Shoot() {
    if (element == kIce) return;
    if (!myObjectPooler) {
        eng::log::warn("the Wyrm has no pool to shoot from");
        return;
    }
    const eng::Vec3 at = gameObject().position();
    if (element == kFire) {
        eng::Object* shot = myObjectPooler->SpawnFromPool(fireBallTag, at + kFireBallOffset, {}, true);
        WyrmFireBall* ball = shot ? shot->getInChildren<WyrmFireBall>() : nullptr;
        // Setting the shooter after the spawn is early enough, as the ball reads it when it is
        // kicked, not when it is reset.
        if (ball)
            ball->sourceTransform = &gameObject();
        else
            eng::log::info(std::string(wyrm_names::kNoFireBallLog));
    } else {
        eng::Object* shot = myObjectPooler->SpawnFromPool(electricBallTag, at, {}, true);
        if (shot) {
            // Moving the pooled root carries the ball along, because the ball's own reset zeroes
            // just its local position.
            shot->setPosition(at + kElectricBallOffset);
            if (auto* ball = shot->getInChildren<WyrmThunderBall>()) ball->sourceTransform = &gameObject();
        }
    }
    // Charged even when the pool gave no shot; the ice and no-pool returns above come before it.
    if (health) health->TakeDamage(kBallWear);
}

void BossWyrm::Ray() {
    if (element == kFire) {
        show(attacks[1], true);
        if (health) health->TakeDamage(kFireBreathWear);
    } else if (element == kIce) {
        show(attacks[2], true);
    }
}

// One clip event serves two elements, and fire has no branch. The formation and the rift each
// switch themselves off later, through Deactivate and DeactivateThunder.
void BossWyrm::RiftAttack() {
    if (element == kIce) {
        show(attacks[0], true);
    } else if (element == kElectric) {
        show(attacks[3], true);
        if (health) health->TakeDamage(kRiftWear);
    }
}

void BossWyrm::triggerPortal(int elementOfPortal) {
    if (elementOfPortal < 1 || elementOfPortal > 3) return;
    eng::Object* portal = portals[elementOfPortal - 1].get();
    if (!portal) return;
    if (auto* portalAnim = portal->get<eng::Animator>()) portalAnim->setTrigger(wyrm_names::kChangeTrigger);
}

void BossWyrm::NewPortal() { triggerPortal(currentElement); }
// Uses the same trigger as NewPortal, but once BossDead is set ChangeElement returns at its first
// line, so no new element is drawn.
void BossWyrm::DeactivatePortalAfterDeath() { triggerPortal(currentElement); }

void BossWyrm::Death() {
    if (container) world().destroy(*container);
}

void BossWyrm::ChangeElement() {
    if (BossDead) return;
    // The Wyrm stays in ice while the flag is up; the end of its breath or the ice timer lowers
    // it.
    if (element == kIce && anim && anim->getBool(wyrm_names::kIceFlag)) return;
    // Draws until the element differs from the last one, and refuses ice while a formation still
    // stands. From fire with a formation standing, 1 and 2 are drawn again and 3 is accepted, so
    // at least one value can end the loop.
    do {
        element = world().random().range(1, 3);
    } while (element == currentElement || (element == kIce && ice));
    currentElement = element;
}

void BossWyrm::applySkin() {
    // skinElement_ starts at 0, which is no element, so the first call sets the sprites; later
    // calls do so after a change.
    if (skinElement_ == element) return;
    skinElement_ = element;
    const Skin& skin = skinOf(element);
    if (bodyRenderer) bodyRenderer->sprite = skin.body;
    if (headRenderer) headRenderer->sprite = skin.head;
    if (wingRenderer) wingRenderer->sprite = skin.wing;
}

void BossWyrm::flashOnHit() {
    // Runs before the health component clears Hit in the same frame (it is added after this one).
    if (health && health->Hit) flash_ = kHitFlashSeconds;
    flash_ -= time().deltaTime();
    // A flash strength of 0 leaves the sprites white and 1 gives the full tint; 0.5 gives a green
    // of 0.725.
    const eng::Color hit = eng::math::lerp(eng::Color::white(), kHitTint, PlayerSettings::flashStrength());
    const eng::Color tint = flash_ > 0 && !BossDead ? hit : eng::Color::white();
    for (auto* r : {bodyRenderer.get(), headRenderer.get(), wingRenderer.get()}) {
        if (!r) continue;
        // Keeps each renderer's own alpha, so the tint does not undo a fade.
        r->color = {tint.r, tint.g, tint.b, r->color.a};
    }
}

}  // namespace game
