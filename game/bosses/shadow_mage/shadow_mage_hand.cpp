/*
 * Gives a hand its two timed actions, attacking and leaving, each a sequence started by its group.
 * The portal works both ways with it: the hand opens the portal to leave, and the portal's clip
 * calls back ActivateRenderer.
 */
#include "game/bosses/shadow_mage/shadow_mage_hand.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/bosses/shadow_mage/shadow_hand_portal.hpp"

namespace game {

namespace n = shadow_mage_names;

// Called from both prepare and onCreate, since either may come first; a template already found is
// not looked up again.
void ShadowMageHand::findMissile() {
    if (!missile_) missile_ = world().templates().find(n::kMissilePrefab);
}

void ShadowMageHand::prepare() {
    findMissile();
    if (missile_) world().prewarm(*missile_, kMissilesReady);
}

void ShadowMageHand::onCreate() {
    findMissile();
    if (!HandSpriteR) HandSpriteR = gameObject().get<eng::SpriteRenderer>();
    if (!animator) animator = gameObject().get<eng::Animator>();
    if (!Portal) Portal = gameObject().getInChildren<ShadowHandPortal>(true);
}

void ShadowMageHand::StartAttacking() { startSequence(Attack()); }
void ShadowMageHand::StartDespawning() { startSequence(DespawnShadowHand()); }

// Flips the current state, so the calls must come in pairs: one shows the hand, the next hides it.
void ShadowMageHand::ActivateRenderer() {
    if (HandSpriteR) HandSpriteR->setEnabled(!HandSpriteR->enabled());
}

// The missile leaves 1.5 s after StartAttacking, from where the hand is at that moment. Its
// removal is scheduled in the same statement that creates it.
eng::Sequence ShadowMageHand::Attack() {
    co_await eng::WaitSeconds{kWindUp};
    if (animator) animator->setTrigger(n::kAttackTrigger);
    co_await eng::WaitSeconds{kThrow};
    if (missile_)
        world().destroy(world().instantiate(*missile_, gameObject().position(), gameObject().rotation()), kMissileLife);
    else
        eng::log::warn(gameObject().name + ": no " + std::string(n::kMissilePrefab));
}

eng::Sequence ShadowMageHand::DespawnShadowHand() {
    if (Portal) Portal->ActivatePortal();
    co_await eng::WaitSeconds{kLeaving};
    world().destroy(gameObject());
}

}  // namespace game
