#pragma once
// The Final Battle's first phase. The mage never attacks itself: it wakes more of its hands as its
// health falls (each band once, in falling order; a band a big hit jumps over is never entered), and
// its missiles cost it health, so the phase ends even if the player never lands a hit. When its
// rounded health reaches zero its portals close, and 1.5 s later the hands go, the Shadow Mage starts
// and the blue mage is gone.
//
// Authoring: the body carries BlueMage first, then its EnemyHealth (maxHealth authored) and a collider
// tagged "Enemy". `BlueMageMask` is a SpriteMask child sliding from local x 5 (full health) to 0: the
// body's second look, visible inside it, takes the mage over as it weakens.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <array>
#include <vector>

namespace game {

class EnemyHealth;
class SpawnHand;

class BlueMage : public eng::Component {
public:
    eng::Ref<eng::Object> BlueMageMask;
    float TransformDissolve = 0;
    float maxTransformDissolve = 7;  // 5 from the first activation on
    eng::Ref<EnemyHealth> BlueMageHealth;
    float maxHealth = 0, health = 0;
    std::array<eng::Ref<SpawnHand>, 7> SpawnPortals;
    eng::Ref<eng::Object> ShadowMage;
    std::vector<eng::Ref<eng::Object>> HandsRandoms;  // at least 4 used
    std::vector<eng::Ref<eng::Object>> Handsfollows;  // at least 3 used
    bool HandsActivated100 = false, HandsActivated75 = false, HandsActivated50 = false, HandsActivated25 = false;
    float HealthPercetnage = 100;

    // A health band: the hands it wakes and what it writes into them.
    struct Band {
        float above, upTo;  // HealthPercetnage in (above, upTo]
        int randoms, follows;
        float pauseMin, pauseMax;
        float selfDamage;
        const char* log;
    };
    static const std::array<Band, 4> kBands;
    static constexpr float kMaskTravel = 5;
    static constexpr float kEndWait = 1.5f;

    void onCreate() override;
    void update() override;

private:
    bool ending_ = false;
    bool& entered(int band);
    void enterBand(int band);
    eng::Sequence DeactivateHands();
};

}  // namespace game
