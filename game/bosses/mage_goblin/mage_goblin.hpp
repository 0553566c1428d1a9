#pragma once
// The Dungeon's boss: a goblin sorcerer who throws aimed fire balls (a kick can send them back) and,
// whenever both of his trolls have been down for long enough, calls two of them in, one in each world.
// He follows the character between the worlds (his states' behaviours, mage_states.hpp) and pays for
// every fire ball and every summoning with his own health.
//
// Authoring: the body carries this component first, then its EnemyHealth (isBoss), its box collider
// tagged "Enemy" and its Animator (triggers "Attack", "Invoke", "Despawn", "Die"; flag
// "hasAttackedOnce"; the attack clip calls "Attack", the leave clip "DeactivateCollider", the
// return clip "ActivateCollider"). The pool must hold at least two "TrollGoblin" copies.

#include "engine/core/math.hpp"
#include "game/bosses/common/boss.hpp"

#include <string>

namespace eng {
class SpriteRenderer;
}

namespace game {

class ObjectPooler;
class trollGoblin;

class MageGoblin : public Boss {
public:
    int myHealth = 200;
    float attackTime = 0;  // until the next attack may start
    float invokeTime = 0;  // counted only while both trolls are down
    bool attack = false;   // an attack or summoning is under way
    bool invoke = false;   // the next attack is a summoning
    eng::Ref<eng::Object> troll1Object, troll2Object;
    eng::Ref<trollGoblin> troll1Cs, troll2Cs;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string FireballTag = "GoblinFireBall";
    std::string TrollGoblinTag = "TrollGoblin";
    eng::Ref<eng::Object> container;  // the template's root: moved between the worlds
    // Turned over with him in the mirrored world.
    eng::Ref<eng::SpriteRenderer> bodyRenderer;
    // How far his body hangs from his container's height toward the line, in either world.
    float dropTowardLine = 0;

    static constexpr float kLowerHeight = -4.95f, kUpperHeight = 4.95f;
    static constexpr float kTrollsBehind = 6.2f;  // trolls stand this far left of him
    static constexpr float kUpperTrollHeight = 4.31f;
    static constexpr float kTakenTroll2Height = 3;  // where the second troll waits at the start
    static constexpr float kLowerTrollHeight = -4;
    static constexpr eng::Vec3 kHandOffset{-1.965444f, -0.1070113f, 0};
    static constexpr float kFireBallWear = 5, kSummonWear = 10;
    static constexpr float kSummonDelay = 0.5f;

    // --- animation event of the attack clip: the fire ball ---
    void Attack();
    // Starts a summoning.
    void Invoke();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    eng::Sequence InvokeTime();
    void takeTrolls();
    void hangInWorld();
    eng::Object* takeTroll(eng::Ref<trollGoblin>& cs, int id, eng::Vec3 at);
    void summon(eng::Ref<eng::Object>& troll, eng::Ref<trollGoblin>& cs, eng::Vec3 at);
    bool trollAlive(const eng::Ref<trollGoblin>& cs) const;
    float drawAttackTime(float min, float max);
    float drawInvokeTime();
};

}  // namespace game
