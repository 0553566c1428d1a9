#include "game/menu/achivments_menu.hpp"

#include "game/core/stages.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace a = achievements;

void AchivmentsMenu::onStart() { hideEarnedLocks(); }

bool AchivmentsMenu::earn(int entry) {
    bool& flag = GameStats::stats->AchivementConditions[static_cast<size_t>(entry)];
    if (flag) return false;
    flag = true;
    return true;
}

void AchivmentsMenu::update() {
    GameStats* s = GameStats::stats.get();
    if (!s) return;
    // A condition that holds for many frames writes the file once, when its entry is first set: the
    // file's content is the same either way.
    bool changed = false;
    if (s->PortalBoost && s->fenixFeather && s->CoinTicket && s->ExtraHearts && s->ManaJar) changed |= earn(a::kAllRunItems);
    if (s->crystals >= 500) changed |= earn(a::kFiveHundredCrystals);
    const int reachedEntries[] = {a::kReachedLevel1, a::kReachedLevel2, a::kReachedLevel3, a::kReachedLevel4, a::kReachedLevel5};
    for (int k = 0; k < 5; ++k)
        if (s->LevelReached > k + 1) changed |= earn(reachedEntries[k]);
    if (s->LevelReached == stages::kFinalBossBeaten) changed |= earn(a::kGameBeaten);
    if (s->MoneySpent >= 1000) changed |= earn(a::kThousandCoinsSpent);
    if (changed) s->SaveStats();
    // Four hundred monsters is kept by the next save of the menu, not by one of its own.
    if (s->monstersKilled >= 400) earn(a::kFourHundredMonsters);
    hideEarnedLocks();
}

void AchivmentsMenu::hideEarnedLocks() {
    const GameStats* s = GameStats::stats.get();
    if (!s) return;
    for (size_t i = 0; i < AchivmentsLocked.size(); ++i)
        if (s->AchivementConditions[i] && AchivmentsLocked[i] && AchivmentsLocked[i]->activeSelf()) AchivmentsLocked[i]->setActive(false);
}

}  // namespace game
