#pragma once
// Marks a coin token's object; it has no behaviour of its own.

#include "engine/core/component.hpp"

namespace game {

class CoinToken : public eng::Cloneable<CoinToken> {};

}  // namespace game
