#pragma once
// What every boss of the first five levels shares: its health and health bar, the collider its leave
// and return clips switch, the world it stands in, and its death, which raises GameStats.bossDead for
// the stage controller (that ends the stage 5 s of real time later).
//
// Authoring: the boss body carries the boss component first, then its EnemyHealth (isBoss set), its
// collider tagged "Enemy" and its Animator. The health bar is a screen canvas "Canvas" below the body
// holding the gauge "Slider" that EnemyHealth drives; `healthBar` lists the three parts the collider
// events hide and show with the collider.

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <array>
#include <string_view>

namespace eng {
class Animator;
class Collider;
class Object;
}  // namespace eng

namespace game {

class EnemyHealth;
class character;

class Boss : public eng::Component {
public:
    eng::Ref<EnemyHealth> health;
    std::array<eng::Ref<eng::Object>, 3> healthBar;
    eng::Ref<eng::Collider> bossCollider;  // the one DeactivateCollider and ActivateCollider switch
    eng::Ref<eng::Animator> anim;
    eng::Ref<character> Cha;
    bool bossTop = false;  // the boss stands in the mirrored world
    bool BossDead = false;

    // --- animation events: a boss that changes place cannot be hit on the way ---
    void DeactivateCollider() { showBody(false); }
    void ActivateCollider() { showBody(true); }

    // True while the health component says the boss still lives (a boss without one never dies).
    bool alive() const;

protected:
    // At first activation: own links, full health, GameStats.bossDead cleared, the collider events.
    void setUpBoss(float fullHealth);
    // bossTop from the height of whatever the boss moves between the worlds (its container or body).
    void updateWorldFlag(const eng::Object& mover);
    // The first frame without health: the death trigger, BossDead and GameStats.bossDead. True then.
    bool checkDeath(std::string_view deathTrigger);

private:
    void showBody(bool on);
};

// --- side following: the boss stays in the character's world ---

struct SideHeights {
    float lower = 0;   // height of the mover in the mirrored world
    float upper = 0;   // and in the normal world
    bool turnOver = false;  // the mover is also turned 180 degrees about x in the mirrored world
};

// At the spawn state's entry: moves `mover` to the character's side (x and depth stay) and clears
// "hasAttackedOnce".
void followCharacterSide(eng::Object& mover, bool chaTop, bool bossTop, const SideHeights& heights,
                         eng::Animator& anim);
// At the idle state's entry: true when the boss stands in the other world after having attacked; the
// boss then leaves ("Despawn") to come back on the character's side.
bool leaveForCharacterSide(bool chaTop, bool bossTop, eng::Animator& anim);

// --- what a boss's state behaviours look up once and keep ---

// The scene's character (tagged "Player"), found the first time and kept in `link`.
character* characterOf(eng::Animator& animator, eng::Ref<character>& link);
// The boss component of the animator's object, found the first time and kept in `link`.
template <class B>
B* bossOf(eng::Animator& animator, eng::Ref<B>& link) {
    if (!link) link = animator.gameObject().template get<B>();
    return link.get();
}

}  // namespace game
