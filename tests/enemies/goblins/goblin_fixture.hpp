#pragma once
// The Dungeon's enemies as the level authors them: the goblins', rays' and mage goblin's templates
// registered (with the Library's books, which a shaman may call), the pools of their shots, the
// trolls, the fire balls and the heals filled, and a stand-in character far to the left.

#include "enemies/common/enemy_fixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace goblintest {

class GoblinFixture : public enemytest::EnemyFixture {
protected:
    eng::Object* player = nullptr;

    void SetUp() override;
    // The pools a test fills; the default is every pool the Dungeon's enemies use.
    virtual std::vector<game::ObjectPooler::pool> pools();

    // A copy of "Prefabs/<name>", after its first frame.
    eng::Object& spawn(const std::string& name, eng::Vec3 where);
    // Game times at which the animator below `o` fires `event`, collected from now on.
    std::vector<double>& recordEvent(eng::Object& o, const std::string& event);
    // Pooled copies of a tag that are out.
    size_t out(const std::string& tag) const;
    // Frames until `done` holds; false after `limitSeconds`.
    template <class Pred>
    bool runUntil(Pred done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds / enemytest::kFrame); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    double now() const { return world->clock().time(); }

private:
    std::vector<std::unique_ptr<std::vector<double>>> records_;
};

}  // namespace goblintest
