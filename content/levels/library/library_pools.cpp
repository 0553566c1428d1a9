#include "content/levels/library/library_pools.hpp"

#include "content/levels/library/library_enemies.hpp"
#include "content/common/pickups.hpp"
#include "engine/core/log.hpp"
#include "engine/core/templates.hpp"

namespace content {

namespace {

struct Entry {
    const char* tag;
    int size;
};

// Sizes: the most a stage can have out at once, with a little room (a copy still out is taken over).
constexpr Entry kEntries[] = {
    {"FireBallBook", 10}, {"IceLanceBook", 8}, {"ElectricBallBook", 6}, {"Heal", kLibraryHeartsOutAtOnce},
    {"Coin", 40},         {"Crystal", 8},      {"coinGroupTag", 4},
};

}  // namespace

void registerLibraryEnemyAndPickupTemplates(eng::Templates& templates) {
    registerLibraryEnemyTemplates(templates);
    registerLibraryPickupTemplates(templates);
}

std::vector<game::ObjectPooler::pool> libraryEnemyAndPickupPools(const eng::Templates& templates) {
    std::vector<game::ObjectPooler::pool> pools;
    for (const Entry& e : kEntries) {
        game::ObjectPooler::pool p;
        p.tag = e.tag;
        p.size = e.size;
        p.Parent = true;
        p.prefab = templates.find(std::string("Prefabs/") + e.tag);
        if (!p.prefab) eng::log::warn(std::string("no template registered for the pool ") + e.tag);
        pools.push_back(std::move(p));
    }
    return pools;
}

}  // namespace content
