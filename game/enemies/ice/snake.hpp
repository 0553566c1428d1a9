#pragma once
// The snake a warning lets out: it darts along its lane for 3 s, hissing as it comes, and goes back to
// its pool. A positive `speed` runs with the world; the level authors it fast against the scroll so
// that it crosses the screen toward the character.

#include "engine/core/component.hpp"
#include "game/core/pooled_object.hpp"

namespace game {

class Snake : public eng::Cloneable<Snake>, public IPooledObject {
public:
    float speed = 3;
    float deactivateTime = 0;
    float MaxDeactivateTime = 3;

    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;
};

}  // namespace game
