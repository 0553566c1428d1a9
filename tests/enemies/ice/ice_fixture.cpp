/*
 * Sets up the scene that the ice and Yeti tests share. The templates are registered first, then
 * the pools are built from them, and last the character is made and placed. A derived test can
 * drop one pool by naming its tag before the set-up runs.
 */
#include "enemies/ice/ice_fixture.hpp"

#include "content/levels/frozen_room/ice_templates.hpp"
#include "content/levels/frozen_room/yeti_templates.hpp"
#include "engine/core/world.hpp"
#include "game/player/character.hpp"

namespace icetest {

namespace {
const eng::Template kHeal{"Heal", [](eng::Object& root) { root.tag = "Heart"; }};
}

void IceFixture::SetUp() {
    EnemyFixture::SetUp();
    content::frozen_room::registerIceTemplates(world->templates());
    content::frozen_room::registerYetiTemplates(world->templates());
    const eng::Templates& t = world->templates();
    // The lookups are dereferenced at once, so both registrations above have to come first.
    std::vector<game::ObjectPooler::pool> pools = {poolOf("SnakeWarning", *t.find("Prefabs/SnakeWarning"), 3),
                                                   poolOf("Snake", *t.find("Prefabs/Snake"), 3),
                                                   poolOf("IcePunch", *t.find("Prefabs/IcePunch"), 2),
                                                   poolOf("IceLanceYeti", *t.find("Prefabs/IceLanceYeti"), 3),
                                                   poolOf("Heal", kHeal, 4)};
    // The filter runs before the pools are made, so the scene never holds the one left out.
    std::erase_if(pools, [&](const game::ObjectPooler::pool& p) { return p.tag == poolLeftOut; });
    makePool(std::move(pools));
    player = &world->create("Character");
    player->tag = "Player";
    cha = &player->add<game::character>();
    cha->setEnabled(false);
    standCharacter({-5, 2, 0}, false);
    frames(1);
}

void IceFixture::standCharacter(eng::Vec3 where, bool top) {
    player->setPosition(where);
    cha->top = top;
}

eng::Object* IceFixture::outCopy(const std::string& tag) const {
    eng::Object* last = nullptr;
    // The result stays null when no copy is active, which callers use to see that nothing is out.
    for (eng::Object* c : pooler->copies(tag))
        if (c && c->activeSelf()) last = c;
    return last;
}

}  // namespace icetest
