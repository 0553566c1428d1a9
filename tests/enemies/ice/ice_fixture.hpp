#pragma once
// The Frozen Room's creatures and the Yeti as the level authors them: their templates registered, the
// pools of the snake warnings, snakes, fists, lance volleys and heals filled, and a character (its own
// update switched off, standing where a test puts it) tagged "Player".

#include "enemies/common/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace game {
class character;
}

namespace icetest {

class IceFixture : public enemytest::EnemyFixture {
protected:
    eng::Object* player = nullptr;
    game::character* cha = nullptr;
    // Set before SetUp: the pool of this tag is left out of the scene.
    std::string poolLeftOut;

    void SetUp() override;
    // Puts the character at `where`, in the mirrored world when `top` is set.
    void standCharacter(eng::Vec3 where, bool top);
    // The copy of a pool that is out, the one handed out last when several are.
    eng::Object* outCopy(const std::string& tag) const;
};

}  // namespace icetest
