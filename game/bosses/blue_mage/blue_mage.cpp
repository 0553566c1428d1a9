/*
 * Turns the mage's health into the course of the phase. Each frame update copies the health from
 * EnemyHealth, rounds it to a percentage, slides the mask by it and enters the band it falls in,
 * which wakes hands and writes their pauses and self-damage. Those hands' throws lower the same
 * health, and so lead to the next band. At zero the portals are triggered and a delayed sequence
 * hands over to the Shadow Mage.
 */
#include "game/bosses/blue_mage/blue_mage.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/blue_mage/blue_hand.hpp"
#include "game/bosses/blue_mage/spawn_hand.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/enemies/common/enemy_health.hpp"

namespace game {

// Neighbouring bands share an edge without overlapping: 75 belongs to the second row, 76 to the
// first. Hand counts are totals from the front of each list, so the second row's 2 randoms
// rewrites the hand already awake and wakes one more.
const std::array<BlueMage::Band, 4> BlueMage::kBands{{
    {75, 100, 1, 1, 2, 4, 6, "health in 100%"},
    {50, 75, 2, 1, 3, 4, 4, "health in 75%"},
    {25, 50, 3, 2, 3, 4, 2, "health in 50%"},
    {0, 25, 4, 3, 2, 3, 1, "health in 25%"},
}};

void BlueMage::onCreate() {
    HandsActivated75 = false;
    TransformDissolve = 0;
    maxTransformDissolve = 5;
    if (!BlueMageHealth) BlueMageHealth = gameObject().get<EnemyHealth>();
    if (!BlueMageHealth) eng::log::warn("BlueMage: " + gameObject().name + " has no EnemyHealth");
}

// Returns a reference because enterBand sets the flag through it.
bool& BlueMage::entered(int band) {
    switch (band) {
        case 0: return HandsActivated100;
        case 1: return HandsActivated75;
        case 2: return HandsActivated50;
        default: return HandsActivated25;
    }
}

void BlueMage::update() {
    if (!BlueMageHealth) return;
    health = BlueMageHealth->health;
    maxHealth = BlueMageHealth->maxHealth;
    // Rounding comes before the band and end tests, so 0.4 percent of health left already counts
    // as 0 and ends the phase. A maxHealth of 0 gives 0 as well, without dividing by it.
    HealthPercetnage = maxHealth > 0 ? eng::math::roundHalfEven(health / maxHealth * 100) : 0;

    // At 40 percent this is 5 - 0.4 * 5 = 3, which puts the mask at local x 5 - 3 = 2.
    TransformDissolve = kMaskTravel - HealthPercetnage / 100 * maxTransformDissolve;
    if (BlueMageMask) BlueMageMask->setLocalPosition({kMaskTravel - TransformDissolve, 0, 0});

    for (int band = 0; band < int(kBands.size()); ++band) {
        const Band& b = kBands[size_t(band)];
        if (HealthPercetnage > b.above && HealthPercetnage <= b.upTo && !entered(band)) enterBand(band);
    }

    if (HealthPercetnage <= 0) {
        // update keeps running during the sequence's wait, so ending_ keeps later frames from
        // starting a second one.
        if (!ending_) startSequence(DeactivateHands());
        ending_ = true;
        for (auto& portal : SpawnPortals)
            if (portal) portal->PortalAnimatorSetTrigger();
    }
}

void BlueMage::enterBand(int band) {
    entered(band) = true;
    const Band& b = kBands[size_t(band)];
    auto wake = [&](std::vector<eng::Ref<eng::Object>>& hands, int count) {
        for (int i = 0; i < count && i < int(hands.size()); ++i) {
            eng::Object* hand = hands[size_t(i)].get();
            if (!hand) continue;
            hand->setActive(true);
            for (const auto& c : hand->components())
                if (auto* h = dynamic_cast<BlueHand*>(c.get())) {
                    h->TimeBetweenAttacksMin = b.pauseMin;
                    h->TimeBetweenAttacksMax = b.pauseMax;
                    h->AttackSelfDamage = b.selfDamage;
                }
        }
    };
    wake(HandsRandoms, b.randoms);
    wake(Handsfollows, b.follows);
    eng::log::info(b.log);
}

eng::Sequence BlueMage::DeactivateHands() {
    co_await eng::WaitSeconds{kEndWait};
    // Started once, at the first frame of the mage's end: the Shadow Mage is started once.
    if (!gameObject().activeInHierarchy()) co_return;
    for (auto* hands : {&HandsRandoms, &Handsfollows})
        for (auto& hand : *hands)
            if (hand) hand->setActive(false);
    if (ShadowMage) {
        if (auto* shadow = ShadowMage->get<game::ShadowMage>())
            shadow->ShadowMageStart();
        else
            eng::log::warn("BlueMage: " + ShadowMage->name + " has no ShadowMage");
    }
    gameObject().setActive(false);
}

}  // namespace game
