#include "fairness/player_families.hpp"

#include <algorithm>
#include <cmath>

namespace fairness {

namespace {

constexpr float kLowest = 0.5f;   // resting on the line
constexpr float kHighest = 5.9f;  // under the ceiling
// How close the middle of what touches may pass the bunny's middle: the bunny's reach and a margin.
constexpr float kBunnyReach = 0.45f, kMargin = 0.15f;
constexpr float kAimedSeedReach = 1.2f;
// A beam across the screen is read by its line while it still swells: its full width is what comes.
constexpr float kBeamLength = 5, kBeamHalfWidth = 0.45f;
bool touches(const Threat& threat, eng::Vec2 at, eng::Vec2 bunny) {
    const float halfHeight = threat.half.x > kBeamLength ? std::max(threat.half.y, kBeamHalfWidth) : threat.half.y;
    return std::abs(at.x - bunny.x) < threat.half.x + kBunnyReach + kMargin &&
           std::abs(at.y - bunny.y) < halfHeight + kBunnyReach + kMargin;
}

float uniform(std::mt19937& random, float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

bool isShield(int id) { return id >= 11 && id <= 14; }
bool isKick(int id) { return id >= 31 && id <= 34; }

class Idle : public Player {
public:
    Intent decide(const View&, std::mt19937&) override { return {}; }
};

class RandomHolds : public Player {
public:
    explicit RandomHolds(RandomHoldsShape shape) : shape_(shape) {}
    Intent decide(const View& view, std::mt19937& random) override {
        if (view.time >= switchAt_) {
            holding_ = !holding_;
            switchAt_ = view.time + (holding_ ? uniform(random, shape_.holdMin, shape_.holdMax)
                                              : uniform(random, shape_.gapMin, shape_.gapMax));
        }
        Intent intent{holding_, false};
        if (shape_.castMax > 0 && view.time >= castAt_) {
            intent.cast = true;
            castAt_ = view.time + uniform(random, shape_.castMin, shape_.castMax);
        }
        return intent;
    }

private:
    RandomHoldsShape shape_;
    bool holding_ = false;
    double switchAt_ = 0, castAt_ = 0;
};

class LineHugger : public Player {
public:
    Intent decide(const View& view, std::mt19937& random) override {
        Intent intent{holdToward(view, 1.0f), false};
        if (view.time >= castAt_) {
            intent.cast = true;
            castAt_ = view.time + uniform(random, 0.8f, 1.6f);
        }
        return intent;
    }

private:
    double castAt_ = 0;
};

// Where the bunny would be `t` seconds from now flying toward `target` at about the speed a hold or a
// fall gives it.
float heightAt(float from, float target, float t) {
    constexpr float kVerticalSpeed = 6.0f;
    const float step = kVerticalSpeed * t;
    return from + std::clamp(target - from, -step, step);
}

// How much the shots in flight threaten a flight toward `target` over the next second, nearer moments
// weighing more.
float shotDanger(const View& view, float target) {
    constexpr float kHorizon = 1.0f, kStep = 0.05f;
    float total = 0;
    for (const Threat& threat : view.threats) {
        if (threat.body()) continue;
        for (float t = kStep; t <= kHorizon; t += kStep) {
            const float bunnyX = view.at.x + view.speed * t;
            const eng::Vec2 at = threat.at + threat.velocity * t;
            if (touches(threat, at, {bunnyX, heightAt(view.at.y, target, t)})) total += 1.0f + (kHorizon - t);
        }
    }
    return total;
}

// The lanes the enemies ahead will throw their next shots along: a fire ball at the thrower's height
// (a little above its middle), the lance pair spreading to a unit above and below, a spark at its height
// (it turns toward the bunny, so its lane is only a hint).
float laneDanger(const View& view, float height) {
    float total = 0;
    for (const Threat& threat : view.threats) {
        if (!threat.body() || threat.at.y <= 0 || threat.at.x < view.at.x) continue;
        auto lane = [&](float y, float weight) {
            if (std::abs(height - y) < kBunnyReach + 0.45f) total += weight;
        };
        switch (threat.kind) {
            case Threat::Kind::FireThrower: lane(threat.at.y + 0.21f, 1); break;
            case Threat::Kind::LanceThrower:
                lane(threat.at.y + 1, 1);
                lane(threat.at.y - 1, 1);
                break;
            case Threat::Kind::SparkThrower: lane(threat.at.y, 0.3f); break;
            // Its seed, aimed where the bunny is, misses by less than half the heights between them
            // if the bunny holds its height: level with it or near, the next seed lands.
            case Threat::Kind::Aimer:
                if (std::abs(height - threat.at.y) < kAimedSeedReach) total += 1;
                break;
            case Threat::Kind::Boss: break;  // its shots and breath are what it throws
            case Threat::Kind::Biter: lane(threat.at.y, 2); break;
            default: lane(threat.at.y, 0.5f); break;
        }
    }
    return total;
}

// The first moment a shot would touch the bunny if it kept its course, or a large value.
float soonestHit(const View& view) {
    float soonest = 99;
    for (const Threat& threat : view.threats) {
        if (threat.body()) continue;
        for (float t = 0; t <= 0.5f; t += 0.025f) {
            const eng::Vec2 at = threat.at + threat.velocity * t;
            if (touches(threat, at, {view.at.x + view.speed * t, view.at.y + view.riseVelocity * t})) {
                soonest = std::min(soonest, t);
                break;
            }
        }
    }
    return soonest;
}

// Whether a straight shot from `height` would meet an enemy ahead in the bunny's own world.
bool inLineOfFire(const View& view, float height) {
    constexpr float kCarrotHalf = 0.35f;
    for (const Threat& threat : view.threats)
        if (threat.body() && threat.at.y > 0 && threat.at.x > view.at.x + 0.5f && threat.at.x < view.at.x + 16 &&
            std::abs(threat.at.y - height) < threat.half.y + kCarrotHalf - 0.1f)
            return true;
    return false;
}

// How much a flight toward `height` would meet a shadow token ahead in the bunny's own world: one `dx`
// ahead closes at the bunny's speed less the token's, and is met then if the bunny can get to its
// height by that time; the sooner, the stronger the pull.
float tokenPull(const View& view, float height) {
    constexpr float kTokenReach = 0.9f, kSlowestClosing = 0.5f, kHorizon = 4;
    float pull = 0;
    for (const View::Token& token : view.tokens) {
        const float dx = token.at.x - view.at.x;
        if (token.at.y <= 0 || dx < 0 || dx > 16) continue;
        const float t = dx / std::max(view.speed - token.velocity.x, kSlowestClosing);
        if (t > kHorizon) continue;
        const float then = token.at.y + token.velocity.y * std::min(t, 0.5f);
        if (std::abs(heightAt(view.at.y, height, t) - then) < kTokenReach) pull = std::max(pull, 1.0f - t / kHorizon);
    }
    return pull;
}

class Dodger : public Player {
public:
    Intent decide(const View& view, std::mt19937&) override {
        const bool straightShooter = !isShield(view.powerId) && !isKick(view.powerId);
        float best = view.at.y, bestCost = 1e9f;
        for (float h = kLowest; h <= kHighest + 1e-3f; h += 0.1f) {
            float cost = shotDanger(view, h) * 10 + laneDanger(view, h) * 4 + std::abs(h - view.at.y) * 0.15f +
                         std::abs(h - 2.5f) * 0.05f;
            // Crossing a lane on the way costs a little: a shot may come while the bunny is in it.
            for (float y = std::min(h, view.at.y); y < std::max(h, view.at.y); y += 0.25f) cost += laneDanger(view, y);
            if (straightShooter && view.canPay && inLineOfFire(view, h)) cost -= 2;
            cost -= tokenPull(view, h) * 3;
            // Out of mana it keeps low, where the next rift takes it to the world that refills the bar.
            if (!view.canPay) cost += std::abs(h - kLowest) * 0.3f;
            if (cost < bestCost) {
                bestCost = cost;
                best = h;
            }
        }
        Intent intent{holdToward(view, best), false};
        intent.cast = straightShooter ? inLineOfFire(view, view.at.y) : soonestHit(view) < 0.3f;
        // While poisoned a cast costs a heart: it waits until the poison wears off.
        if (view.poisoned) intent.cast = false;
        return intent;
    }
};

class SteadyCaster : public Player {
public:
    Intent decide(const View& view, std::mt19937&) override {
        // With the paying bar empty it sinks to the line, where the next rift takes it to the world
        // whose casts the other bar pays for.
        const float aim = view.bossOut ? std::clamp(view.boss.y, kLowest, kHighest) : 2.5f;
        const float target = view.canPay ? aim : kLowest;
        // A straight shot goes off once the bunny is level with the boss; a shield or a kick at once.
        const bool straight = !isShield(view.powerId) && !isKick(view.powerId);
        const bool level = !view.bossOut || std::abs(view.boss.y - view.at.y) < 0.8f;
        return {holdToward(view, target), !straight || level};
    }
};

}  // namespace

bool holdToward(const View& view, float target) { return view.at.y + view.riseVelocity * 0.2f < target; }

std::unique_ptr<Player> makeIdle() { return std::make_unique<Idle>(); }
std::unique_ptr<Player> makeRandomHolds(RandomHoldsShape shape) { return std::make_unique<RandomHolds>(shape); }
std::unique_ptr<Player> makeLineHugger() { return std::make_unique<LineHugger>(); }
std::unique_ptr<Player> makeDodger() { return std::make_unique<Dodger>(); }
std::unique_ptr<Player> makeSteadyCaster() { return std::make_unique<SteadyCaster>(); }

const std::vector<std::string_view>& familyNames() {
    static const std::vector<std::string_view> names = {"idle",        "short-holds", "long-holds",
                                                        "line-hugger", "dodger",      "steady-caster"};
    return names;
}

std::unique_ptr<Player> makeFamily(std::string_view name) {
    if (name == "idle") return makeIdle();
    if (name == "short-holds") return makeRandomHolds({0.1f, 0.4f, 0.2f, 0.9f, 0.4f, 1.6f});
    if (name == "long-holds") return makeRandomHolds({0.5f, 1.5f, 0.3f, 1.2f, 0.4f, 1.6f});
    if (name == "line-hugger") return makeLineHugger();
    if (name == "dodger") return makeDodger();
    if (name == "steady-caster") return makeSteadyCaster();
    return nullptr;
}

}  // namespace fairness
