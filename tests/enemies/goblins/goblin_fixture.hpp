#pragma once
// The Dungeon's enemies as the level authors them: the goblins', rays' and mage goblin's templates
// registered (with the Library's books, which a shaman may call), the pools of their shots, the
// trolls, the fire balls and the heals filled, and a stand-in character far to the left.

#include "enemies/common/enemy_fixture.hpp"

#include <vector>

namespace goblintest {

class GoblinFixture : public enemytest::EnemyFixture {
protected:
    eng::Object* player = nullptr;

    void SetUp() override;
    // The pools a test fills; the default is every pool the Dungeon's enemies use.
    virtual std::vector<game::ObjectPooler::pool> pools();
};

}  // namespace goblintest
