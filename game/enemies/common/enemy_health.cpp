/*
 * Fills an enemy's health at start, then in each frame turns a reported strike into a heal window,
 * caps the health and shows it on the slider.
 */
#include "game/enemies/common/enemy_health.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/common/names.hpp"
#include "game/state/rune_equipped.hpp"

namespace game {

namespace {

constexpr float kDestructionRuneHealth = 0.75f;

}  // namespace

void EnemyHealth::onStart() {
    Hit = false;
    hitTime = MaxHitTime;
    if (eng::Object* bar = gameObject().findChild(enemy_names::kHealthSliderPath)) healthSlider = bar->get<eng::Slider>();
    health = maxHealth;
    if (eng::Slider* slider = healthSlider.get()) slider->setMaxValue(maxHealth);
    // The slider's maximum is already the full value, so with 9 health the rune leaves 6.75 on a
    // bar of 9.
    if (runeEquipped(Rune::DestructionRune) && !isBoss) health = maxHealth * kDestructionRuneHealth;
}

void EnemyHealth::update() {
    const float dt = time().deltaTime();
    if (Hit) {
        if (MoneyBag) SpawnCoins();
        Hit = false;
        CanSpawnHeal = true;
        // The striking frame already counts: with 6 s and a 0.1 s frame, 5.9 s remain. A new
        // strike starts the window afresh.
        hitTime = MaxHitTime;
        hitTime -= dt;
    } else if (CanSpawnHeal) {
        hitTime -= dt;
    }
    if (hitTime <= 0) CanSpawnHeal = false;
    if (health >= maxHealth) health = maxHealth;
    if (eng::Slider* slider = healthSlider.get()) slider->setValue(health);
}

void EnemyHealth::SpawnCoins() {
    if (EnemyMoneyPrefab) world().instantiate(*EnemyMoneyPrefab, gameObject().position(), {});
}

}  // namespace game
