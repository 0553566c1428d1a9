#pragma once
// The root of a goblin group that reports to no spawner: it only removes itself once empty.

#include "engine/core/component.hpp"

namespace game {

class GoblinHerd : public eng::Cloneable<GoblinHerd> {
public:
    void update() override;
};

}  // namespace game
