#include "enemies/goblins/goblin_fixture.hpp"

#include "content/levels/dungeon/goblin_templates.hpp"
#include "content/levels/dungeon/mage_goblin_templates.hpp"
#include "content/levels/dungeon/ray_templates.hpp"
#include "content/levels/library/library_enemies.hpp"
#include "engine/animation/animator.hpp"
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
    makePool(pools());
    player = &box("Character", "Player", {-30, 2, 0}, {0.8f, 0.8f});
}

std::vector<game::ObjectPooler::pool> GoblinFixture::pools() {
    const eng::Templates& t = world->templates();
    return {poolOf("arrow", *t.find("Prefabs/arrow"), 8, true),
            poolOf("SlimeSlash", *t.find("Prefabs/SlimeSlash"), 4, true),
            poolOf("TrollGoblin", *t.find("Prefabs/TrollGoblin"), 2),
            poolOf("GoblinFireBall", *t.find("Prefabs/GoblinFireBall"), 6, true),
            poolOf("ElectricBallBook", *t.find("Prefabs/ElectricBallBook"), 4, true),
            poolOf("Heal", kHeal, 4)};
}

eng::Object& GoblinFixture::spawn(const std::string& name, eng::Vec3 where) {
    eng::Object* o = world->instantiate("Prefabs/" + name, where);
    EXPECT_NE(o, nullptr) << name;
    frames(1);
    return *o;
}

std::vector<double>& GoblinFixture::recordEvent(eng::Object& o, const std::string& event) {
    records_.push_back(std::make_unique<std::vector<double>>());
    std::vector<double>* times = records_.back().get();
    eng::World* w = world.get();
    eng::Animator* anim = o.getInChildren<eng::Animator>(true);
    EXPECT_NE(anim, nullptr);
    if (anim) anim->registerEvent(event, *anim, [times, w] { times->push_back(w->clock().time()); });
    return *times;
}

size_t GoblinFixture::out(const std::string& tag) const {
    size_t n = 0;
    for (eng::Object* c : pooler->copies(tag)) n += c && c->activeSelf();
    return n;
}

}  // namespace goblintest
