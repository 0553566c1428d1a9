#pragma once
// The electric book: throws a ball that homes in on the character, less often than the other books.
// In the dungeon it comes without a spawner of its own and reports to none.

#include "game/enemies/books/spell_book.hpp"

#include <string>

namespace game {

class ElectricBook : public eng::Cloneable<ElectricBook, SpellBook> {
public:
    int BookSelfDamage = 2;
    std::string electricBallTag = "ElectricBallBook";

    ElectricBook() { BookHealth = 6; }

    void Attack() override { wear(static_cast<float>(BookSelfDamage)); }
    void ElectricBall();

protected:
    void applyLevelValues(int levelIndicator) override;
    void registerEvents(eng::Animator& a) override;
    EnemyTimings timings() const override;
    bool reportsToSpawner() const override;
};

}  // namespace game
