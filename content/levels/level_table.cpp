/*
 * Gathers the level entries into one table, built on first use, and walks it twice: once to
 * register templates, once to add a scene for each entry. Both walks follow the order of the list,
 * which is also the play order.
 */
#include "content/levels/level_table.hpp"

#include "content/common/level_builder.hpp"
#include "content/levels/dungeon/dungeon_entry.hpp"
#include "content/levels/final_battle/final_battle_entry.hpp"
#include "content/levels/frozen_room/frozen_room_entry.hpp"
#include "content/levels/inner_jungle/inner_jungle_entry.hpp"
#include "content/levels/library/library_entry.hpp"
#include "content/levels/steampunk/steampunk_entry.hpp"
#include "engine/core/world.hpp"
#include "game/core/scenes.hpp"

#include <string>
#include <vector>

namespace content {

namespace {

std::vector<LevelContent> makeTable() {
    return {
        library::level(),
        dungeon::level(),
        frozen_room::level(),
        jungle::level(),
        steampunk::level(),
        final_battle::level(),
    };
}

}  // namespace

std::span<const LevelContent> levelTable() {
    static const std::vector<LevelContent> table = makeTable();
    return table;
}

void registerLevelTemplates(eng::Templates& templates) {
    std::vector<void (*)(eng::Templates&)> done;
    for (const LevelContent& level : levelTable()) {
        // The function's address tells whether it has run, so entries that share one register it
        // at the first of them; an entry with none is skipped.
        if (!level.registerTemplates || std::find(done.begin(), done.end(), level.registerTemplates) != done.end())
            continue;
        level.registerTemplates(templates);
        done.push_back(level.registerTemplates);
    }
}

void registerLevelScenes(eng::World& world) {
    // The builder keeps a reference to the entry, which holds because the table is static and
    // const; a reference into a local copy would dangle after this function returns.
    for (const LevelContent& level : levelTable())
        world.scenes().add(game::scenes::levelBuildIndex(level.level), std::string(game::scenes::levelScene(level.level)),
                           [&level](eng::World& w) { buildLevel(w, level); });
}

}  // namespace content
