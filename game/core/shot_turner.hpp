#pragma once
// What enemy shots see of anything that turns them away when they touch it (the kick's hit area): they
// ask only whether it sends them back, and need nothing of the power that made it.

#include "engine/core/component.hpp"

namespace game {

class ShotTurner : public eng::Component {
public:
    bool reflect = false;  // shots go back to whoever threw them; otherwise they fly off at random
};

}  // namespace game
