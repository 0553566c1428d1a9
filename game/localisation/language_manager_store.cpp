#include "game/localisation/language_manager_store.hpp"

namespace game {

const std::string* LanguageManagerStore::levelName(int level, int language) const {
    const std::string* table[3][5] = {
        {&English_Library, &English_Dungeon, &English_IceRoom, &English_Jungle, &English_PortalRoom},
        {&Español_Library, &Español_Dungeon, &Español_IceRoom, &Español_Jungle, &Español_PortalRoom},
        {&Frances_Library, &Frances_Dungeon, &Frances_IceRoom, &Frances_Jungle, &Frances_PortalRoom}};
    if (level < 1 || level > 5 || language < 0 || language > 2) return nullptr;
    return table[language][level - 1];
}

}  // namespace game
