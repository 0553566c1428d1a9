#include "content/levels/library/wyrm_pools.hpp"

#include "content/levels/library/wyrm_templates.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/core/stages.hpp"

#include <string>

namespace content {

namespace {

game::ObjectPooler::pool bossStagePool(eng::Templates& templates, std::string_view tag, int size) {
    game::ObjectPooler::pool p;
    p.tag = std::string(tag);
    p.size = size;
    p.Parent = true;
    p.prefab = templates.find("Prefabs/" + p.tag);
    p.allLevels = false;
    p.LevelID = game::stages::kBossStage;
    return p;
}

}  // namespace

std::vector<game::ObjectPooler::pool> wyrmPools(eng::Templates& templates) {
    if (!templates.contains(kWyrmPrefab)) registerWyrmTemplates(templates);
    // Enough fire balls for their 4 s of flight at the quickest throwing pace; electric balls fly on
    // until the pool takes the oldest back, so a few are plenty.
    return {bossStagePool(templates, game::wyrm_names::kBossFireBallTag, 12),
            bossStagePool(templates, game::wyrm_names::kBossElectricBallTag, 6)};
}

void addWyrmPools(game::ObjectPooler& pooler, eng::World& world) {
    for (auto& p : wyrmPools(world.templates())) pooler.pools.push_back(std::move(p));
}

}  // namespace content
