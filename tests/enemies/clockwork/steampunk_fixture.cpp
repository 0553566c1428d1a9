/*
 * Builds the room the clockwork tests share on top of the common enemy fixture: templates first,
 * then the character and the two spawners, and last the pools, which look their templates up by
 * name. Tests then take pooled objects through firstOut(), which only looks, or handOut(), which
 * spawns one and runs a frame.
 */
#include "enemies/clockwork/steampunk_fixture.hpp"

#include "content/common/pickups.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/final_battle/final_battle_templates.hpp"
#include "content/levels/steampunk/steampunk_entry.hpp"
#include "engine/core/world.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <cmath>

namespace steampunktest {

void SteampunkFixture::SetUp() {
    EnemyFixture::SetUp();
    stats->LevelIndicator = 5;
    eng::Templates& t = world->templates();
    content::registerPickupTemplates(t);
    content::final_battle::registerFinalBattleTemplates(t);
    content::steampunk::registerTemplates(t);
    player = &box("Character", "Player", {-30, 2, 0}, {0.8f, 0.8f});
    for (auto [name, link] : {std::pair{"Enemy Spawner (Up)", &spawnerUp}, std::pair{"Enemy Spawner (Down)", &spawnerDown}}) {
        eng::Object& place = world->create(name);
        // Index 15 is the first letter inside the brackets, so "Up" goes to 3.5 and "Down" to
        // -3.5.
        place.setPosition({40, name[15] == 'U' ? 3.5f : -3.5f, 0});
        content::addEnemySpawner(place, {});  // counted down by the enemies, never sending a group
        *link = place.get<game::EnemySpawner>();
        (*link)->enemy = true;  // its timer stands: it never sends a group, so only the enemies count
    }
    // The lookups are dereferenced at once, so the templates have to be registered by now.
    makePool({poolOf("SlimeBall", *t.find("Prefabs/SlimeBall"), 4, true),
              poolOf("ClockworkRabitProyectiles", *t.find("Prefabs/ClockworkRabitProyectiles"), 4, true),
              poolOf("ClockworkBombs", *t.find("Prefabs/ClockworkBombs"), 1),
              poolOf("MageEye", *t.find("Prefabs/MageEye"), 1),
              poolOf("MageHand", *t.find("Prefabs/MageHand"), 1),
              poolOf("MageMissle", *t.find("Prefabs/MageMissle"), 2, true),
              poolOf("Heal", *t.find("Prefabs/Heal"), 4)});
}

eng::Object* SteampunkFixture::firstOut(const std::string& tag) {
    for (eng::Object* c : pooler->copies(tag))
        if (c->activeSelf()) return c->childCount() > 0 ? c->child(0) : c;
    return nullptr;
}

eng::Object& SteampunkFixture::handOut(const std::string& tag, eng::Vec3 where) {
    eng::Object* o = pooler->SpawnFromPool(tag, where, {});
    EXPECT_NE(o, nullptr) << tag;
    frames(1);
    return *o;
}

float turnOf(const eng::Object& o) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below, while 450 becomes 90.
    const float z = std::fmod(o.eulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

}  // namespace steampunktest
