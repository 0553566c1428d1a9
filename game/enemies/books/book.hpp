#pragma once
// The fire book: throws one fire ball per attack and wears 2 health each time.

#include "game/enemies/books/spell_book.hpp"

#include <string>

namespace game {

class Book : public eng::Cloneable<Book, SpellBook> {
public:
    std::string fireBallTag = "FireBallBook";

    static constexpr float kWear = 2;

    Book() { BookHealth = 8; }

    void Attack() override { wear(kWear); }
    void FireBall() { takeShot(fireBallTag, false); }

protected:
    void registerEvents(eng::Animator& a) override;
};

}  // namespace game
