#pragma once
// The goblin shaman: it holds one spot for the whole stage and calls in one enemy at a time, waiting
// until that one is gone before it calls the next. Struck down, it vanishes for 8 s and comes back at
// full health; when the stage ends it leaves, taking its holder with it.
//
// Authoring: the shaman sits alone under a holder object of its own (never in a spawner's group: it
// never dies for good, so a group holding it would never clear). Its child "SummonContainer" gathers
// the summons, and `summonName` lists templates below "Prefabs/" that report to no spawner. The
// graph has "Spawn", "Attack" (its clip calls "SpawnEnemies"), "Die" (ending in "Over") and
// "Despawn" (ending in "LevelOver"); both deaths end hidden until the next "Spawn".

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template_choices.hpp"

#include <string>
#include <vector>

namespace eng {
class Animator;
class Collider;
class Object;
}  // namespace eng

namespace game {

class EnemyHealth;
class ObjectPooler;

class ShamanGoblin : public eng::Cloneable<ShamanGoblin> {
public:
    float spawnTime = 0;   // until the next appearance
    float summonTime = 0;  // until the next summoning
    bool isPresent = false;
    std::vector<std::string> summonName;
    int summonType = 0;
    bool enemiespresent = false;  // a summon of its own is out
    eng::Ref<eng::Animator> anim;
    eng::Ref<EnemyHealth> health;
    int myHealth = 30;
    eng::Ref<eng::Object> summonContainer;
    eng::Ref<eng::Object> MoneyBagObject;  // shown while the shaman is present
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string HealTag = "Heal";
    // The shaman's body collider: off while it is away, so shots pass through the empty spot.
    eng::Ref<eng::Collider> hitArea;

    static constexpr float kFirstAppearMin = 0.5f, kFirstAppearMax = 2.0f;
    static constexpr float kAwayAfterDeath = 8;
    static constexpr float kFirstSummon = 1;
    static constexpr float kSummonMin = 2, kSummonMax = 4;
    static constexpr float kMoneyBagDelay = 1;

    // --- animation events ---
    void SpawnEnemies();
    void Over();
    void LevelOver();
    // Scheduled call.
    void DisableMoneyBag();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void comeBack();
    void leave(bool struckDown);
    void showPresence(bool present);

    eng::TemplateChoices summons_{"Prefabs/"};
};

}  // namespace game
