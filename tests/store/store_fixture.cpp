/*
 * Opens the store scene on a save prepared by the test and works its controls by their paths. A
 * test normally passes openStore a callback that calls afterStage and then changes what it needs;
 * one frame later the store can be read and tapped. The saves point into a single shared table of
 * powers, so those pointers hold for the whole run.
 */
#include "store/store_fixture.hpp"

#include "content/content.hpp"
#include "engine/core/input.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"
#include "game/store/shop.hpp"

#include <stdexcept>

namespace storetest {

// The values follow from the tier, so a test can tell a power by its numbers: tier 2, n = 1 gives
// id 201, "Power 201", rarity 2 and damage 2.
TestPowers::TestPowers() {
    const eng::Color tint[] = {eng::Color::hex("#e8d5b0"), eng::Color::hex("#5bc0eb"), eng::Color::hex("#b48cff"),
                               eng::Color::hex("#f2c14e")};
    for (int tier = 1; tier <= 4; ++tier) {
        for (int n = 0; n < 3; ++n) {
            game::Power& p = byTier[tier - 1][n];
            p.id = tier * 100 + n;
            p.name = "Power " + std::to_string(p.id);
            p.Español_Name = "Poder " + std::to_string(p.id);
            p.description = "Does " + std::to_string(p.id);
            p.Español_Description = "Hace " + std::to_string(p.id);
            p.iconLight = "powers/carrot_" + std::to_string(tier);
            p.iconDark = "powers/radish_" + std::to_string(tier);
            p.Cost = 75;
            p.mana = 3;
            p.Damage = static_cast<float>(tier);
            p.Rarity = tier;
            p.rarityColor = tint[tier - 1];
        }
    }
}

// Built on first use and not changed afterwards.
const TestPowers& testPowers() {
    static const TestPowers powers;
    return powers;
}

// The unlocked list is cleared first, so a repeated call doesn't double it. Changes of a test's
// own must come after this call, or they are overwritten.
void StoreFixture::afterStage(game::GameStats& s, int level, int stage) {
    s.RunInProgress = true;
    s.LevelIndicator = level;
    s.LevelCount = stage;
    s.coins = 500;
    s.numOfHearts = 8;
    s.UnlockedPowers.clear();
    for (const auto& tier : testPowers().byTier)
        for (const auto& p : tier) s.UnlockedPowers.push_back(&p);
    s.powerLight = s.powerDark = &testPowers().at(1, 0);
}

game::GameStats& StoreFixture::openStore(const std::function<void(game::GameStats&)>& run) {
    game::GameStats& s = openWithSave("Store", run);
    frames(1);
    return s;
}

game::Shop& StoreFixture::shop() {
    auto* s = world->findComponent<game::Shop>();
    if (!s) throw std::runtime_error("no Shop in the store");
    return *s;
}

void StoreFixture::showPowers() {
    tap("UI/Store/Tabs/Powers Tab/Button");
    frames(45);
}

eng::Object* StoreFixture::offer(std::string_view name) {
    return world->findByPath(std::string("UI/Store/Pages/Powers/Offers/") + std::string(name));
}

void StoreFixture::openOffer(std::string_view name) { tap(std::string("UI/Store/Pages/Powers/Offers/") + std::string(name)); }

void StoreFixture::buy() { tap(std::string(kDisplay) + "/Buy"); }

// A missing label gives a text naming its path, so a comparison fails with the reason instead of
// crashing.
std::string StoreFixture::text(std::string_view path) {
    eng::Object* o = world->findByPath(path);
    auto* t = o ? o->get<eng::Text>() : nullptr;
    return t ? t->text : "<no label at " + std::string(path) + ">";
}

// The point is found before the press and used for the lift too. Press and lift get a frame each,
// so the UI sees two separate events. A control that is off screen fails the test but ends only
// this call.
void StoreFixture::touch(std::string_view path) {
    const auto at = content::controlLocator(*world)(path);
    ASSERT_TRUE(at.has_value()) << path << " is not on screen";
    world->input().push({eng::PointerEvent::Type::Down, 1, *at});
    frames(1);
    world->input().push({eng::PointerEvent::Type::Up, 1, *at});
    frames(1);
}

}  // namespace storetest
