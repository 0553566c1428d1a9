#pragma once
// The ice book: throws a pair of lances that spread apart; sturdy, and worn hard by each throw.

#include "game/enemies/books/spell_book.hpp"

#include <string>

namespace game {

class IceBook : public eng::Cloneable<IceBook, SpellBook> {
public:
    int BookSelfDamage = 6;
    std::string iceLanceTag = "IceLanceBook";

    IceBook() { BookHealth = 18; }

    void Attack() override { wear(static_cast<float>(BookSelfDamage)); }
    void IceLance();

protected:
    void applyLevelValues(int levelIndicator) override;
    void registerEvents(eng::Animator& a) override;
};

}  // namespace game
