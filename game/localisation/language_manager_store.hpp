#pragma once
// The store scene's language table. For now it holds the level names that the store's preview of the
// next stage reads; the store's labels join it with the store's own panels.

#include "engine/core/component.hpp"

#include <string>

namespace game {

class LanguageManagerStore : public eng::Component {
public:
    std::string English_Library = "Library";
    std::string English_Dungeon = "Dungeon";
    std::string English_IceRoom = "Ice Room";
    std::string English_Jungle = "Jungle";
    std::string English_PortalRoom = "Portal Room";
    std::string Español_Library = "Biblioteca";
    std::string Español_Dungeon = "Calabozo";
    std::string Español_IceRoom = "Cuerto de hielo";
    std::string Español_Jungle = "Jungla";
    std::string Español_PortalRoom = "Cuarto de portales";
    std::string Frances_Library = "Biblioteca";
    std::string Frances_Dungeon = "Calabozo";
    std::string Frances_IceRoom = "Cuerto de hielo";
    std::string Frances_Jungle = "Jungla";
    std::string Frances_PortalRoom = "Cuarto de portales";

    // The name of level 1 to 5 in language 0, 1 or 2; nullptr for any other level or language.
    const std::string* levelName(int level, int language) const;
};

}  // namespace game
