#pragma once
// One stage of a level played headless from its first frame to its end, with a scripted player's
// fingers on the real HUD: the game as the program builds it (its engine layers, scenes and templates,
// the surviving state object saving into a folder of its own), no invulnerability, and the gear the
// player would carry by then. What the player did and what the stage did to it comes back as a record.
//
// The state object is one per process, so a process plays one stage at a time.

#include "engine/core/math.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fairness {

// What the run carries: the two powers by id, the heart capacity and the two bars' capacities.
struct Gear {
    int light = 1;   // carrot missile: the starting light power
    int dark = 11;   // ear shield: the starting dark power
    int hearts = 6;
    int lightMana = 30;
    int darkMana = 30;
};

struct StageSetup {
    int level = 1;
    int stage = 1;  // 3 is the boss stage
    Gear gear;
    uint64_t seed = 1;
    double maxSeconds = 300;  // a boss stage that has not ended by then counts as not beaten
    std::string assetDir;
    // Only for timing a boss against a player who cannot fall: never for the fairness figures.
    bool immortal = false;
    std::FILE* trace = nullptr;  // when set, a line for every heart lost: where, and what was near
};

// What a player can see at a frame, in the character's own world: heights are measured from the line
// toward the ceiling of the world it is in, so a family plays both worlds with the same rules.
struct Threat {
    // What a player tells apart at a glance: a shot, or an enemy by the shots it throws.
    // A Biter is a boss's head about to lunge along its height (its jaws open): its lane is the danger.
    // An `Aimer` turns to the bunny and shoots where it is (a shooter plant).
    enum class Kind { Shot, FireThrower, LanceThrower, SparkThrower, Aimer, OtherEnemy, Boss, Biter };
    eng::Vec2 at;        // middle of what touches, height-signed like the character's
    eng::Vec2 velocity;  // world units per second, from the last frame
    eng::Vec2 half;      // half its width and height
    Kind kind = Kind::Shot;
    // Something the player's casts can fell, as the ledger counts it: every body, and the pooled plants
    // that touch as shots do but carry health bars of their own.
    bool fellable = false;
    bool body() const { return kind != Kind::Shot; }
    bool enemy() const { return body() || fellable; }
};

struct View {
    double time = 0;          // seconds since the stage began
    double frameTime = 0;     // game time of the last frame
    eng::Vec2 at;             // the character, height-signed
    float riseVelocity = 0;   // toward the ceiling of its world
    float speed = 0;          // its rightward speed
    bool mirrored = false;
    bool canCast = false;     // the tap cast of this world would go off now
    bool canPay = false;      // the bar this world's casts are paid from holds one more cast
    int powerId = 0;          // the power this world casts
    bool beamPower = false;   // this world's power is held rather than tapped
    bool poisoned = false;    // a poison seed struck it: its next cast costs a heart
    std::vector<Threat> threats;  // enemy shots and shown enemies, near or far
    bool bossOut = false;
    eng::Vec2 boss;           // the boss, height-signed, when out
    // A fight's shadow tokens still to be taken, height-signed: those of the other world read below 0.
    struct Token {
        eng::Vec2 at;
        eng::Vec2 velocity;  // world units per second, from the last frame
    };
    std::vector<Token> tokens;
};

struct Intent {
    bool hold = false;  // a finger on the screen: rise
    bool cast = false;  // a tap (or, for a beam, a held finger) on this world's power button
};

class Player {
public:
    virtual ~Player() = default;
    virtual Intent decide(const View& view, std::mt19937& random) = 0;
};

// One row of the enemy ledger split by what the enemy is and the height it first showed at, for
// telling why a family's shots miss (`--breakdown`). Plain data: outcomes travel through a pipe.
struct LedgerRow {
    char enemy[32] = {};  // the enemy's component, without its namespace
    float height = 0;     // from the line into its world, in bands of half a unit (the band's floor)
    int shown = 0, inReach = 0, hit = 0;
};
constexpr int kLedgerRows = 48;

struct Outcome {
    bool reachedEnd = false;   // the timed stage ran out with hearts left, or the boss died
    bool died = false;
    int heartsLeft = 0;
    double deathTime = 0;      // seconds into the stage
    double playedSeconds = 0;  // until the end, the death or the cut-off
    int kills = 0;             // enemies the player struck that then died
    int enemiesShown = 0;      // enemies that appeared
    int enemiesInReach = 0;    // of those, the ones in the character's world while it was there with a power that strikes
    int enemiesHit = 0;        // of those in reach, struck by the player at least once
    bool bossBeaten = false;
    double bossSeconds = 0;    // from the stage's start to the boss's death
    int casts = 0;
    // A level that is one fight standing in its scene: it ends with its last boss, never on a timer.
    bool fight = false;
    int tokensShown = 0;    // shadow tokens that came onto the screen
    int tokensInReach = 0;  // of those, the ones that passed where the bunny could touch them, in either world
    int tokensTaken = 0;
    // The ledger by enemy and height; kinds past the last row are left out of it (never of the totals).
    std::array<LedgerRow, kLedgerRows> ledger{};
    int ledgerRows = 0;
};

Outcome playStage(const StageSetup& setup, Player& player);

}  // namespace fairness
