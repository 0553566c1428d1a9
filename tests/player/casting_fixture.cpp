/*
 * Builds the small level the casting tests run in and counts what happens there. buildCasting
 * points the stats at two powers and fills in the mana totals first, then creates the mana bars
 * and the pooler in one build step, and spawns the character last. It has to run before
 * activeCopies, which reads the pooler. Enemies can be added one by one, each with a counter that
 * shares its health component's Hit flag.
 */
#include "player/casting_fixture.hpp"

#include "content/common/player_projectiles.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"

#include <algorithm>

namespace playertest {

namespace {

// Added before the health, as every enemy's behaviour is: it sees Hit before the health clears it.
class HitCounter : public eng::Component {
public:
    game::EnemyHealth* health = nullptr;
    int* hits = nullptr;
    void update() override {
        if (health && health->Hit) {
            ++*hits;
            // Cleared once counted, so several hits landing between two updates count as one.
            health->Hit = false;
        }
    }
};

}  // namespace

game::Power& CastingFixture::power(int id, float manaCost, float damage) {
    game::Power& p = powers.emplace_back();
    p.id = id;
    p.name = "power " + std::to_string(id);
    p.mana = manaCost;
    p.Damage = damage;
    return p;
}

void CastingFixture::buildCasting(const game::Power& light, const game::Power& dark,
                                  const std::vector<std::string_view>& withoutPools) {
    // The stats keep the addresses, not copies, so both records must outlive the run; those made
    // by power() do.
    stats->powerLight = &light;
    stats->powerDark = &dark;
    stats->totalLightMana = 30;
    stats->totalDarkMana = 30;

    world->beginBuild();
    eng::Object& bar = world->create("ManaBar");
    bar.tag = std::string(game::tags::kManaBar);
    mana = &bar.add<game::ManaHandle>();
    // With no refill, a bar changes only by what casts take, and tests can expect exact amounts.
    mana->DarkManaRegen = mana->LightManaRegen = 0;
    pooler = &world->create("ObjectPooler").add<game::ObjectPooler>();
    content::registerPlayerProjectiles(world->templates());
    for (auto& pool : content::powerPools(world->templates()))
        if (std::find(withoutPools.begin(), withoutPools.end(), pool.tag) == withoutPools.end())
            pooler->pools.push_back(std::move(pool));
    pooler->ApplyStageFilter(1, light.id, dark.id);
    world->endBuild();
    spawnCharacter();
}

CastingFixture::Enemy CastingFixture::enemy(eng::Vec3 at, float health, eng::Vec2 size) {
    eng::Object& o = world->create("enemy");
    o.tag = "Enemy";
    o.layer = game::layers::kEnemy;
    o.setPosition(at);
    o.add<eng::BoxCollider2D>().size = size;
    o.get<eng::BoxCollider2D>()->isTrigger = true;
    // The counter and the returned Enemy both point at this int. A deque keeps it in place when
    // more enemies are added; a vector could move it.
    int& hits = hitCounts_.emplace_back(0);
    auto& counter = o.add<HitCounter>();
    auto& h = o.add<game::EnemyHealth>();
    h.maxHealth = h.health = health;
    counter.health = &h;
    counter.hits = &hits;
    return {&o, &h, &hits};
}

std::vector<eng::Object*> CastingFixture::activeCopies(std::string_view tag) const {
    std::vector<eng::Object*> out;
    for (eng::Object* o : pooler->copies(tag))
        if (o->activeSelf()) out.push_back(o);
    return out;
}

}  // namespace playertest
