#pragma once
// Scripted players, each a family of behaviours drawn from a seeded random source: the kinds of
// player a stage must be fair to, from one who never touches the screen to one who watches every shot.

#include "fairness/stage_run.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace fairness {

// Random holds of random length with random gaps, and a cast tapped at random intervals.
struct RandomHoldsShape {
    float holdMin, holdMax;  // seconds a finger stays down
    float gapMin, gapMax;    // seconds between holds
    float castMin, castMax;  // seconds between cast taps; 0 and 0 casts never
};

std::unique_ptr<Player> makeIdle();
std::unique_ptr<Player> makeRandomHolds(RandomHoldsShape shape);
// Keeps low over the line, casting now and then: the player who found the quiet lane.
std::unique_ptr<Player> makeLineHugger();
// Looks a second ahead at every shot and enemy, flies to the height that keeps it clear, lines up with
// enemies to shoot them when nothing is coming, and raises its shield or kick when a shot is about to land.
std::unique_ptr<Player> makeDodger();
// Flies at the boss's height and casts whenever the cast would go off (a straight shot once level with
// the boss); once the bar that pays is empty it takes the next rift to the other world.
std::unique_ptr<Player> makeSteadyCaster();

// The benchmark's families, by name: "idle", "short-holds", "long-holds", "line-hugger", "dodger",
// "steady-caster". Null for an unknown name.
std::unique_ptr<Player> makeFamily(std::string_view name);
const std::vector<std::string_view>& familyNames();

// Whether a rise held now reaches `target` height without overshooting it: a lead on the rise velocity.
bool holdToward(const View& view, float target);

}  // namespace fairness
