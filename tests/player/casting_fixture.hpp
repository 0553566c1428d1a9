#pragma once
// A level in miniature for casting: the character fixture plus the mana bars on "ManaBar", the scene's
// pooler with the power pools, enemies with health on the enemies' layer, and powers of chosen
// mana and damage.

#include "game/enemies/common/enemy_health.hpp"
#include "game/player/mana_handle.hpp"
#include "game/core/power.hpp"
#include "game/core/object_pooler.hpp"
#include "player/character_fixture.hpp"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace playertest {

class CastingFixture : public CharacterFixture {
protected:
    game::ManaHandle* mana = nullptr;
    game::ObjectPooler* pooler = nullptr;
    std::deque<game::Power> powers;  // records the run points at; a deque keeps them in place

    // A record with that id, mana and damage.
    game::Power& power(int id, float manaCost = 1, float damage = 1);
    // Mana bars (30 each, no refill unless set), the pooler with the power pools less `withoutPools`,
    // then the character; the frame that follows starts them all.
    void buildCasting(const game::Power& light, const game::Power& dark,
                      const std::vector<std::string_view>& withoutPools = {});

    // An enemy with health on the enemies' layer; `hits` counts the frames it was marked hit.
    struct Enemy {
        eng::Object* object;
        game::EnemyHealth* health;
        int* hits;
    };
    Enemy enemy(eng::Vec3 at, float health = 100, eng::Vec2 size = {0.6f, 0.6f});

    std::vector<eng::Object*> activeCopies(std::string_view tag) const;
    void toMirroredWorld() { cha->top = true; }

private:
    std::deque<int> hitCounts_;
};

}  // namespace playertest
