/*
 * Builds the template path of the group that TokenType points at.
 */
#include "game/spawning/token_spawner.hpp"

namespace game {

std::string TokenSpawner::templatePath() const {
    // An index outside TokenName, or an empty list, yields the bare prefix.
    if (TokenType < 0 || static_cast<size_t>(TokenType) >= TokenName.size()) return "Prefabs/";
    return "Prefabs/" + TokenName[static_cast<size_t>(TokenType)];
}

}  // namespace game
