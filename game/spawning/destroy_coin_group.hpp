#pragma once
// On the root of a created pickup group: the group goes 10 s after it starts.

#include "engine/core/component.hpp"

namespace game {

class destroyCoinGroup : public eng::Cloneable<destroyCoinGroup> {
public:
    static constexpr float kLifetime = 10;
    void onStart() override;
};

}  // namespace game
