/*
 * Prepares a world in which the Dungeon's enemies can be spawned by name and find their shots,
 * summons and heals ready. Templates are registered first, then the pools are filled from them,
 * and last the character is placed.
 */
#include "enemies/goblins/goblin_fixture.hpp"

#include "content/levels/dungeon/goblin_templates.hpp"
#include "content/levels/dungeon/mage_goblin_templates.hpp"
#include "content/levels/dungeon/ray_templates.hpp"
#include "content/levels/library/library_enemies.hpp"
#include "engine/core/world.hpp"

namespace goblintest {

namespace {
const eng::Template kHeal{"Heal", [](eng::Object& root) { root.tag = "Heart"; }};
}

void GoblinFixture::SetUp() {
    EnemyFixture::SetUp();
    content::registerLibraryEnemyTemplates(world->templates());
    content::dungeon::registerGoblinTemplates(world->templates());
    content::dungeon::registerRayTemplates(world->templates());
    content::dungeon::registerMageGoblinTemplates(world->templates());
    // Must follow the registrations, because pools() dereferences what find returns for each name.
    // The call is virtual, so a derived fixture can change the list.
    makePool(pools());
    player = &box("Character", "Player", {-30, 2, 0}, {0.8f, 0.8f});
}

std::vector<game::ObjectPooler::pool> GoblinFixture::pools() {
    const eng::Templates& t = world->templates();
    // The containered entries are the shots, while the troll and the heal are pooled without a
    // container.
    return {poolOf("arrow", *t.find("Prefabs/arrow"), 8, true),
            poolOf("SlimeSlash", *t.find("Prefabs/SlimeSlash"), 4, true),
            poolOf("TrollGoblin", *t.find("Prefabs/TrollGoblin"), 2),
            poolOf("GoblinFireBall", *t.find("Prefabs/GoblinFireBall"), 6, true),
            poolOf("ElectricBallBook", *t.find("Prefabs/ElectricBallBook"), 4, true),
            poolOf("Heal", kHeal, 4)};
}

}  // namespace goblintest
