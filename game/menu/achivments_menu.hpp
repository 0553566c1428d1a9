#pragma once
// The achievements page: one lock over each of the fifteen achievements, lifted once it is earned. While
// the page is shown it earns the achievements measured against lasting progress (levels reached,
// crystals, run items, coins spent, monsters), so nothing is earned on a page never opened.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/achievements.hpp"

#include <array>

namespace game {

class AchivmentsMenu : public eng::Component {
public:
    // Entry i covers achievement i + 1.
    std::array<eng::Ref<eng::Object>, achievements::kCount> AchivmentsLocked{};

    void onStart() override;
    void update() override;

private:
    // Sets the entry; true when it was not set before.
    static bool earn(int entry);
    void hideEarnedLocks();
};

}  // namespace game
