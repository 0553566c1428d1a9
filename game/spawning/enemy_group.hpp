#pragma once
// The root of a group template: tells its spawner how many enemies it brings, and removes itself once
// they are all gone, which empties the spawner's container and lets the next group come.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Object;
}

namespace game {

class EnemySpawner;

class EnemyGroup : public eng::Cloneable<EnemyGroup> {
public:
    int myEnemyCount = 1;
    eng::Ref<EnemySpawner> enemySpawner;  // authored; replaced by the spawner of the group's half

    void onStart() override;
    void update() override;
};

// Destroys the object once it has no children left; true when it did.
bool destroyWhenEmpty(eng::Object& group);

}  // namespace game
