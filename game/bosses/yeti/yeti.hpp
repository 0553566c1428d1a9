#pragma once
// The Frozen Room's boss. Three clocks run side by side until it dies: one throws a volley of one to
// four ice lances that fan out (IceLances), one bursts an ice fist out of the floor or ceiling at the
// character's place (IcePunch), one keeps up to four ice bats about it. Every volley and every fist
// costs it 5. It follows the character between the worlds (its states' behaviours, yeti_states.hpp).
//
// Authoring: the body carries this component first, then its EnemyHealth (isBoss), its circle
// collider tagged "Enemy" and its Animator (triggers "Attack", "Despawn", "Die"; flag
// "hasAttackedOnce"; the lance clip calls "Attack", the leave clip "DeactivateCollider", the return
// clip "ActivateCollider"). `container` is the template's root: the bats are made under it, and the
// volleys' and fists' pools ride with it.

#include "engine/core/math.hpp"
#include "game/bosses/common/boss.hpp"

#include <array>
#include <string>

namespace eng {
class SpriteRenderer;
class Template;
}  // namespace eng

namespace game {

class ObjectPooler;

class Yeti : public Boss {
public:
    int myHealth = 200;
    float attackTime = 0;
    float punchTime = 0;
    float batTime = 0;
    bool attack = false;
    bool punch = false;
    bool bat = false;
    // Weak links: a slot whose bat has died reads as empty.
    std::array<eng::Ref<eng::Object>, 4> bats;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string IcePunchTag = "IcePunch";
    std::string IceLanceTag = "IceLanceYeti";
    eng::Ref<eng::Object> container;
    // Its picture, turned over with it in the mirrored world, and how far the picture and the hit
    // area hang from the body's height toward the line in either world.
    eng::Ref<eng::SpriteRenderer> bodyRenderer;
    float dropTowardLine = 0;

    static constexpr float kLowerHeight = -6.41f, kUpperHeight = 5.23f;
    static constexpr float kWear = 5;
    static constexpr eng::Vec3 kVolleyOffset{-1.57f, 0.27f, 0};
    static constexpr std::array<eng::Vec3, 4> kBatSlots{
        {{0.77f, 4.15f, 0}, {0.77f, -3.59f, 0}, {0.77f, -7.09f, 0}, {0.77f, -14.83f, 0}}};

    // --- animation event of the lance clip: the volley ---
    void Attack();

    void onCreate() override;
    void update() override;

private:
    void refillBats();
    void throwFist();
    void hangInWorld();

    const eng::Template* batTemplate_ = nullptr;
};

}  // namespace game
