#pragma once
// Removes its object a set time of game time after the object comes alive: for what plays once and
// is gone (a hit's sparks, a flash). A recycled copy counts again from its new start.

#include "engine/core/component.hpp"

namespace eng {

class DestroyAfter : public Cloneable<DestroyAfter> {
public:
    float seconds = 1.0f;

    void onStart() override;
};

}  // namespace eng
