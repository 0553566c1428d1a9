#pragma once
// A marker some HUD pieces carry; it moves nothing.

#include "engine/core/component.hpp"

namespace game {

class MoveUI : public eng::Cloneable<MoveUI> {};

}  // namespace game
