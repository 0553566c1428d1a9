/*
 * Describes the things a run can gather and registers them as templates. There are two families:
 * single tokens and layout-driven coin groups, which are pooled, and small ready-made groups,
 * which are built piece by piece and recycled. Both get tag, picture and trigger circle from
 * pickupBody, and differ in the game components added afterwards. The ready-made groups live in
 * one table that feeds both the template names and the spawner's list, so the two stay in step.
 * Templates must be registered before pickupPools is given them.
 */
#include "content/common/pickups.hpp"

#include "content/common/template_kit.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/tags.hpp"
#include "game/spawning/coin.hpp"
#include "game/spawning/coin_group.hpp"
#include "game/spawning/coin_token.hpp"
#include "game/spawning/crystal.hpp"
#include "game/spawning/destroy_coin_group.hpp"
#include "game/spawning/health_heal.hpp"
#include "game/spawning/token.hpp"
#include "game/spawning/token_spawner.hpp"
#include "game/spawning/token_spawner_pool.hpp"

#include <cmath>

namespace content {

namespace {

using eng::Object;
using eng::Vec3;

// Below the bunny's kCharacterOrder of 18, so the character is drawn over what it gathers.
constexpr int kPickupOrder = 11;

struct Look {
    const char* sprite;
    eng::Vec2 size;
    float radius;
};
// Pickups reach a little past their pictures: the bunny's own reach is kept tight for the shots it
// must dodge, not for what it gathers.
constexpr Look kCoinLook{"sprites/pickups/coin.svg", {56.0f / 108, 56.0f / 108}, 0.37f};
constexpr Look kCrystalLook{"sprites/pickups/crystal.svg", {56.0f / 108, 68.0f / 108}, 0.39f};
constexpr Look kHeartLook{"sprites/pickups/heal.svg", {72.0f / 108, 72.0f / 108}, 0.43f};

void pickupBody(Object& o, std::string_view tag, const Look& look) {
    o.tag = std::string(tag);
    auto& s = o.add<eng::SpriteRenderer>();
    s.sprite = look.sprite;
    s.size = look.size;
    s.sortingOrder = kPickupOrder;
    auto& c = o.add<eng::CircleCollider2D>();
    c.radius = look.radius;
    // A trigger reports the overlap without pushing the character aside.
    c.isTrigger = true;
}

void token(Object& root, std::string_view tag, const Look& look, int id, bool magnetic) {
    pickupBody(root, tag, look);
    auto& t = root.add<game::Token>();
    t.ID = id;
    t.magnetic = magnetic;
    // The tag decides this by its text, so only the coin template gets the extra component.
    if (tag == game::tags::kCoin) root.add<game::CoinToken>();
}

// --- coin-group layouts, in units from the group's root ---

std::vector<Vec3> row(int count, float gap) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) out.push_back({i * gap, 0, 0});
    return out;
}

std::vector<Vec3> wave(int count, float gap, float height) {
    std::vector<Vec3> out;
    // The phase is in radians: with 8 points the last is at 7 * 0.9 = 6.3, almost one full turn,
    // so the wave ends close to the height it began at.
    for (int i = 0; i < count; ++i) out.push_back({i * gap, height * std::sin(i * 0.9f), 0});
    return out;
}

std::vector<Vec3> arc(int count, float radius) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        // Angles run from 0.15 to 0.85 of a half turn, 27 to 153 degrees, in even steps. The count
        // must be at least 2, since count - 1 is the divisor.
        const float a = eng::kPi * (0.15f + 0.7f * i / (count - 1));
        // Subtracting the cosine makes x grow from left to right, and the half radius lowers the
        // arc around the root. For radius 1.6 the middle point lies at (1.6, 0.8) and the ends
        // near y = -0.07.
        out.push_back({radius - radius * std::cos(a), radius * std::sin(a) - radius * 0.5f, 0});
    }
    return out;
}

// The last number of each entry equals its place in the list; keep that when adding or reordering
// layouts.
std::vector<game::CoinGroup::TokenPosition> layouts() {
    return {
        {"Row", row(6, 0.7f), {}, 0},
        {"Wave", wave(8, 0.65f, 0.8f), {}, 1},
        {"Arc", arc(7, 1.6f), {{1.6f, -0.1f, 0}}, 2},
        {"Diamond", {{0, 0, 0}, {0.7f, 0.7f, 0}, {0.7f, -0.7f, 0}, {1.4f, 0, 0}}, {{0.7f, 0, 0}}, 3},
        {"Crystal Pair", {}, {{0, 0.4f, 0}, {0.8f, -0.4f, 0}}, 4},
    };
}

void coinGroup(Object& root) { root.add<game::CoinGroup>().tokenPositions = layouts(); }

// --- created pickup groups ---

struct Piece {
    enum Kind { CoinPiece, CrystalPiece, HeartPiece } kind;
    Vec3 offset;
};

// The pieces are children of the root, so their offsets are local and they move with it. They
// carry the same tags as the pooled tokens but no Token component.
void createdGroup(Object& root, const std::vector<Piece>& pieces) {
    root.add<game::destroyCoinGroup>();
    int i = 0;
    for (const Piece& p : pieces) {
        Object& o = root.world().create("Pickup " + std::to_string(++i), &root);
        o.setLocalPosition(p.offset);
        switch (p.kind) {
            case Piece::CoinPiece:
                pickupBody(o, game::tags::kCoin, kCoinLook);
                o.add<game::Coin>();  // count 0: the next group may follow
                break;
            case Piece::CrystalPiece:
                pickupBody(o, game::tags::kCrystal, kCrystalLook);
                o.add<game::Crystal>();
                break;
            case Piece::HeartPiece:
                pickupBody(o, game::tags::kHeart, kHeartLook);
                o.add<game::HealthHeal>();
                break;
        }
    }
}

struct CreatedGroup {
    const char* name;
    std::vector<Piece> pieces;
};

// Built once, on the first call, and kept for the whole program. The template builders hold
// references to its entries, so it must not become a returned copy.
const std::vector<CreatedGroup>& createdGroups() {
    static const std::vector<CreatedGroup> all = {
        {"Coin Cluster",
         {{Piece::CoinPiece, {0, 0, 0}}, {Piece::CoinPiece, {0.6f, 0.4f, 0}}, {Piece::CoinPiece, {0.6f, -0.4f, 0}},
          {Piece::CoinPiece, {1.2f, 0, 0}}}},
        {"Crystal Gift", {{Piece::CrystalPiece, {0, 0, 0}}, {Piece::CoinPiece, {0.7f, 0, 0}}}},
        {"Heart Bubble", {{Piece::HeartPiece, {0, 0, 0}}, {Piece::CoinPiece, {0.8f, 0, 0}}}},
    };
    return all;
}

}  // namespace

void registerPickupTemplates(eng::Templates& templates) {
    templates.add("Prefabs/Coin", {"Coin", [](Object& r) { token(r, game::tags::kCoin, kCoinLook, 0, true); }});
    templates.add("Prefabs/Crystal",
                  {"Crystal", [](Object& r) { token(r, game::tags::kCrystal, kCrystalLook, 1, true); }});
    // The object is tagged kHeart, although its pool is requested with kHeal.
    templates.add("Prefabs/Heal", {"Heal", [](Object& r) { token(r, game::tags::kHeart, kHeartLook, 2, true); }});
    templates.add("Prefabs/coinGroupTag", {"CoinGroup", coinGroup});
    // A heart made from its template rather than taken from the pool, where an enemy leaves one so.
    templates.add("Prefabs/HeartHeal", {"HeartHeal", [](Object& r) {
                      pickupBody(r, game::tags::kHeart, kHeartLook);
                      r.add<game::HealthHeal>();
                  }, /*recycle=*/true});
    // The lambda's reference is to the table's entry, not to a copy local to the loop, so it stays
    // valid when the template is built later.
    for (const CreatedGroup& g : createdGroups())
        templates.add(std::string("Prefabs/") + g.name,
                      {g.name, [&g](Object& r) { createdGroup(r, g.pieces); }, /*recycle=*/true});
}

// Names come without the "Prefabs/" prefix that registration puts in front of them.
std::vector<std::string> pickupGroupNames() {
    std::vector<std::string> names;
    for (const CreatedGroup& g : createdGroups()) names.emplace_back(g.name);
    return names;
}

void addPickupSpawners(Object& spawnPlaces) {
    eng::World& world = spawnPlaces.world();
    Object& groups = world.create("Coin Group Spawner", &spawnPlaces);
    groups.setLocalPosition({7, 0, 0});
    groups.add<game::TokenSpawnerPool>();
    Object& created = world.create("Token Spawner", &spawnPlaces);
    created.setLocalPosition({8, 5.48f, 0});
    created.add<game::TokenSpawner>().TokenName = pickupGroupNames();
}

// Four Wave layouts list 4 * 8 = 32 positions and four Crystal Pairs 4 * 2 = 8, so look at these
// sizes again when a layout grows.
std::vector<game::ObjectPooler::pool> pickupPools(const eng::Templates& templates) {
    // Sizes: the most a stage can have out at once, with a little room (a copy still out is taken over).
    return {poolEntry(templates, game::tags::kHeal, kHeartsOutAtOnce), poolEntry(templates, game::tags::kCoin, 40),
            poolEntry(templates, game::tags::kCrystal, 8), poolEntry(templates, "coinGroupTag", 4)};
}

}  // namespace content
