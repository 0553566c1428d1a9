#pragma once
// What both kinds of the blue mage's hands share: the sprite their portal shows and hides, and the
// attack loop: a pause drawn anew each time (so a band's new pause applies from the next one), the
// throw, and after 0.5 s a "MageMissle" from the pool, which costs the mage `AttackSelfDamage`.
// BlueHandFollow keeps to the character's height; BlueHandRandom drifts between random heights.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class EnemyHealth;
class ObjectPooler;

class BlueHand : public eng::Component {
public:
    float speed = 2;
    eng::Ref<eng::Animator> animator;
    float TimeBetweenAttacksMin = 2, TimeBetweenAttacksMax = 4;
    eng::Ref<EnemyHealth> BlueMageHealth;  // authored: the mage's
    float AttackSelfDamage = 6;
    eng::Ref<eng::SpriteRenderer> HandSpriteR;
    std::string missleTag = "MageMissle";
    eng::Ref<ObjectPooler> myObjectPooler;

    // Called by the portal's clip as the hand comes through, or goes back: shows or hides the hand.
    void ActivateRenderer();

    void onCreate() override;
    void onStart() override;

protected:
    // Straight toward (its x, y, z) by at most speed x frame time.
    void moveToHeight(float y, float z);

private:
    eng::Sequence Attack();
    void throwMissile();
};

class BlueHandFollow : public BlueHand {
public:
    eng::Ref<eng::Object> target;  // the character
    float offset = 0;

    void onStart() override;
    void update() override;
};

class BlueHandRandom : public BlueHand {
public:
    float minPosY = -4, maxPosY = 4;
    float YPos = 0;

    void RandomizePos();
    void onCreate() override;
    void onStart() override;
    void update() override;
};

}  // namespace game
