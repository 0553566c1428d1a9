/*
 * Builds the scene for the plant tests and offers two helpers for comparing turns.
 */
#include "enemies/plants/plant_fixture.hpp"

#include "content/levels/inner_jungle/plant_templates.hpp"
#include "engine/core/world.hpp"

#include <cmath>

namespace planttest {

namespace {
const eng::Template kHeal{"Heal", [](eng::Object& root) { root.tag = "Heart"; }};
}

void PlantFixture::SetUp() {
    EnemyFixture::SetUp();
    content::jungle::registerPlantTemplates(world->templates());
    // The pool list is virtual, so a test can fill fewer; the templates must be registered before
    // it, because it dereferences their lookups.
    makePool(pools());
    player = &box("Character", "Player", {-30, 2, 0}, {0.8f, 0.8f});
}

std::vector<game::ObjectPooler::pool> PlantFixture::pools() {
    const eng::Templates& t = world->templates();
    return {poolOf("Poison", *t.find("Prefabs/Poison"), 8, true),
            poolOf("SharpLeaf", *t.find("Prefabs/SharpLeaf"), 4),
            poolOf("GyratoryPlant", *t.find("Prefabs/GyratoryPlant"), 2),
            poolOf("BitePlant", *t.find("Prefabs/BitePlant"), 2),
            poolOf("Heal", kHeal, 4)};
}

float turnOf(const eng::Object& o) {
    // The remainder keeps the sign of the angle, so -90 stays -90 here and becomes 270 below.
    const float z = std::fmod(o.eulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

float turnGap(float a, float b) {
    // For 350 and 10 the difference is 340, which is more than half a turn, so the gap is 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

}  // namespace planttest
