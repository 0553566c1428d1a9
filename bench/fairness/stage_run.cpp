#include "fairness/stage_run.hpp"

#include "content/content.hpp"
#include "content/powers/power_catalogue.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/animation/animator.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/bosses/blue_mage/blue_hand.hpp"
#include "game/bosses/carnivorous_plant/boss_plant.hpp"
#include "game/bosses/carnivorous_plant/poison_attack.hpp"
#include "game/bosses/common/boss.hpp"
#include "game/bosses/shadow_mage/shadow_mage_hand.hpp"
#include "game/bosses/shadow_mage/shadow_shield.hpp"
#include "game/bosses/yeti/ice_punch.hpp"
#include "game/enemies/books/book.hpp"
#include "game/enemies/books/electric_book.hpp"
#include "game/enemies/books/ice_book.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/flow/game_manager.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/enemies/goblins/shaman_goblin.hpp"
#include "game/enemies/ice/ice_bat.hpp"
#include "game/enemies/plants/gyratory_plant.hpp"
#include "game/enemies/plants/shooter_plant.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_handle.hpp"
#include "game/powers/power_up.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unistd.h>

namespace fairness {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int64_t kHoldFinger = 11, kLightFinger = 12, kDarkFinger = 13;
// The middle of the canvas: the full-screen hold area, clear of every HUD control.
constexpr eng::Vec2 kHoldPoint{960, 540};

bool isBeam(int id) { return id >= 51 && id <= 54; }
// Missiles, kicks (through the shots they send back) and beams can hurt an enemy; shields cannot.
bool strikes(int id) { return (id >= 1 && id <= 4) || (id >= 21 && id <= 24) || (id >= 31 && id <= 34) || isBeam(id); }

eng::Vec2 centreOf(eng::World& world, const char* path) {
    eng::Object* o = world.findByPath(path);
    if (!o) return {};
    const eng::Rect r = o->get<eng::RectTransform>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A finger on one control: pressed while wanted; a tap is pressed one frame and lifted the next.
class Finger {
public:
    Finger(int64_t id, eng::Vec2 at) : id_(id), at_(at) {}
    void want(eng::World& world, bool down) {
        if (down == down_) return;
        world.input().push({down ? eng::PointerEvent::Type::Down : eng::PointerEvent::Type::Up, id_, at_});
        down_ = down;
    }
    bool down() const { return down_; }

private:
    int64_t id_;
    eng::Vec2 at_;
    bool down_ = false;
};

// Every enemy from the frame it shows to the frame it is gone, and whether the player struck it.
// The boss a player faces now: the stage's boss, or in a standing fight the mage that can be hit.
eng::Object* bossNow(eng::World& world) {
    if (game::Boss* boss = world.findComponent<game::Boss>(); boss && boss->alive()) return &boss->gameObject();
    for (eng::Object* o : world.findAllWithTag("Enemy")) {
        auto* health = o->get<game::EnemyHealth>();
        auto* hit = o->get<eng::Collider>();
        if (o->activeInHierarchy() && health && health->isBoss && health->health > 0 && hit && hit->enabled()) return o;
    }
    return nullptr;
}

// The shadow tokens of a fight, each life from its hand-out to its touch or its going.
class TokenLedger {
public:
    void observe(eng::World& world, float cameraX, float frameTime, std::vector<View::Token>& out, float sign) {
        ++frame_;
        out.clear();
        for (game::PowerUp* token : world.findComponents<game::PowerUp>()) {
            if (!token->gameObject().activeInHierarchy()) continue;
            Life& life = lives_[token];
            if (life.lastFrame != frame_ - 1) {
                if (life.lastFrame != 0) close(life);
                life = Life{};
            }
            const eng::Vec3 p = token->gameObject().position();
            eng::Vec2 velocity{};
            if (life.lastFrame == frame_ - 1 && frameTime > 0)
                velocity = (eng::Vec2{p.x, p.y} - life.last) / frameTime;
            life.lastFrame = frame_;
            life.last = {p.x, p.y};
            const auto* area = token->gameObject().get<eng::CircleCollider2D>();
            const bool onScreen = std::abs(p.x - cameraX) < kHalfView;
            life.shown = life.shown || onScreen;
            life.inReach = life.inReach || (onScreen && std::abs(p.y) < kHighestBunny + (area ? area->radius : 0));
            life.taken = life.taken || !token->canCollide;
            if (token->canCollide) out.push_back({{p.x, p.y * sign}, {velocity.x, velocity.y * sign}});
        }
        for (auto& [t, life] : lives_)
            if (life.lastFrame != 0 && life.lastFrame != frame_) {
                close(life);
                life.lastFrame = 0;
            }
    }
    void finish() {
        for (auto& [t, life] : lives_)
            if (life.lastFrame != 0) close(life);
        lives_.clear();
    }
    int shown = 0, inReach = 0, taken = 0;

private:
    static constexpr float kHalfView = 9.6f;
    // The highest the bunny's middle gets under a ceiling, and its reach: a token whose hit area comes
    // nearer the line than this can be touched.
    static constexpr float kHighestBunny = 6.05f + 0.34f;
    struct Life {
        long lastFrame = 0;
        eng::Vec2 last;  // where it was a frame ago
        bool shown = false, inReach = false, taken = false;
    };
    void close(const Life& life) {
        shown += life.shown;
        inReach += life.shown && life.inReach;
        taken += life.taken;
    }
    std::unordered_map<const game::PowerUp*, Life> lives_;
    long frame_ = 0;
};

class EnemyLedger {
public:
    // `striking`: the power of the bunny's world can hurt an enemy (a shield cannot). `cameraX`: the
    // middle of the view, so that an enemy that never comes where either world's view shows it (a
    // boss's bat hanging far under the screen) is not counted as one that appeared.
    void observe(eng::World& world, bool mirrored, bool striking, float cameraX) {
        ++frame_;
        auto see = [&](const void* enemy, const std::string& kind, const eng::Object& o, const game::EnemyHealth& health) {
            Life& life = seen(enemy, kind, o);
            const eng::Vec3 p = o.position();
            life.inView = life.inView || (std::abs(p.x - cameraX) < kHalfView && std::abs(p.y) < kViewEdge);
            life.inReach = life.inReach || (striking && (o.position().y <= 0) == mirrored);
            life.hit = life.hit || health.Hit || health.CanSpawnHeal;
        };
        for (game::EnemyBehaviour* e : world.findComponents<game::EnemyBehaviour>())
            if (e->spawned && e->health) see(e, nameOf(typeid(*e)), e->gameObject(), *e->health);
        // Bats are seen from the moment they fly in.
        for (game::IceBat* b : world.findComponents<game::IceBat>())
            if (b->health) see(b, nameOf(typeid(*b)), b->gameObject(), *b->health);
        // The pooled drifting and biting plants are enemies too, from their hand-out until they leave
        // (a felled one wilts where it was hit until then): one carrot fells a biting plant within a
        // frame, and that frame's hit counts.
        for (game::GyratoryPlant* p : world.findComponents<game::GyratoryPlant>())
            if (p->myEnemyHealth && p->gameObject().activeInHierarchy())
                see(p, nameOf(typeid(*p)), p->gameObject(), *p->myEnemyHealth);
        // A boss stage's boss is one of its enemies, from its coming to its death; a fight's mages are
        // counted below.
        if (!fight)
            if (eng::Object* boss = bossNow(world))
                if (const auto* health = boss->get<game::EnemyHealth>()) {
                    static const std::string unnamed = "Boss";
                    const game::Boss* b = boss->get<game::Boss>();
                    see(boss, b ? nameOf(typeid(*b)) : unnamed, *boss, *health);
                }
        // A shaman stands through the stage outside the common life cycle: each stay, from its coming
        // to its going, is an enemy of its own.
        for (game::ShamanGoblin* s : world.findComponents<game::ShamanGoblin>())
            if (s->isPresent && s->health) see(s, nameOf(typeid(*s)), s->gameObject(), *s->health);
        if (fight) seeTheFight(world, mirrored, striking);
        for (auto& [e, life] : lives_)
            if (life.lastFrame != 0 && life.lastFrame != frame_) {
                close(life);
                life.lastFrame = 0;
            }
    }
    void finish() {
        for (auto& [e, life] : lives_)
            if (life.lastFrame != 0) close(life);
        lives_.clear();
    }
    // The rows by enemy and height, as many as an outcome holds.
    void fill(Outcome& out) const {
        out.ledgerRows = 0;
        for (const auto& [key, counts] : rows_) {
            if (out.ledgerRows == kLedgerRows) break;
            LedgerRow& row = out.ledger[static_cast<size_t>(out.ledgerRows++)];
            std::snprintf(row.enemy, sizeof row.enemy, "%s", key.first->c_str());
            row.height = static_cast<float>(key.second) * kBand;
            row.shown = counts.shown;
            row.inReach = counts.inReach;
            row.hit = counts.hit;
        }
    }
    int shown = 0, inReach = 0, hit = 0;
    bool fight = false;

private:
    static constexpr float kBand = 0.5f;
    // Half the view's width (a wide phone's), and how far from the line either world's view reaches
    // (each world's view is 10 high, its middle 2 from the line), with half an enemy's size to spare.
    static constexpr float kHalfView = 9.6f, kViewEdge = 7.5f;
    struct Life {
        long lastFrame = 0;
        bool inView = false;
        bool inReach = false;
        bool hit = false;
        const std::string* kind = nullptr;
        int band = 0;  // the height it first showed at, from the line into its world
    };
    struct Counts {
        int shown = 0, inReach = 0, hit = 0;
    };
    Life& seen(const void* enemy, const std::string& kind, const eng::Object& o) {
        Life& life = lives_[enemy];
        // A new life (a recycled copy shows again as new); one seen in the first frame is new too.
        if (life.lastFrame == 0 || life.lastFrame != frame_ - 1) {
            if (life.lastFrame != 0) close(life);
            life = Life{};
            life.kind = &kind;
            life.band = static_cast<int>(std::floor(std::abs(o.position().y) / kBand));
        }
        life.lastFrame = frame_;
        return life;
    }
    // The component's class without its namespace; kept, so that a life can point at it.
    const std::string& nameOf(const std::type_info& type) {
        auto [it, fresh] = names_.try_emplace(std::type_index(type));
        if (fresh) {
            int status = 0;
            char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
            std::string name = status == 0 && full ? full : type.name();
            std::free(full);
            if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
            it->second = std::move(name);
        }
        return it->second;
    }
    // A standing fight's enemies are its mages, each from the moment its hit area is on until it is
    // gone, and the hands that show out of their portals. A mage stands on the line, so it is in reach
    // from the world its hit area reaches into, and only while no shield swallows the shots; no power
    // hurts a hand, so a hand is never in reach: it counts among the enemies shown, not in the share.
    void seeTheFight(eng::World& world, bool mirrored, bool striking) {
        static const std::string mage = "StandingMage";
        for (eng::Object* o : world.findAllWithTag("Enemy")) {
            auto* health = o->get<game::EnemyHealth>();
            auto* area = o->get<eng::CircleCollider2D>();
            if (!health || !health->isBoss || !area || o->get<game::Boss>()) continue;
            if (!o->activeInHierarchy() || !area->enabled() || health->health <= 0) continue;
            const float y = o->position().y, reach = area->radius * std::abs(o->lossyScale().y);
            const bool inWorld = mirrored ? y - reach < 0 : y + reach > 0;
            const auto* shield = o->getInChildren<game::ShadowShield>();
            const bool guarded = shield && shield->gameObject().activeInHierarchy() && shield->isShielded;
            Life& life = seen(o, mage, *o);
            life.inView = true;  // a mage stands on the line, in both worlds' views
            life.inReach = life.inReach || (striking && inWorld && !guarded);
            life.hit = life.hit || health->Hit || health->CanSpawnHeal;
        }
        auto showing = [&](const eng::Component& hand) {
            const auto* look = hand.gameObject().get<eng::SpriteRenderer>();
            if (hand.gameObject().activeInHierarchy() && look && look->enabled())
                seen(&hand, nameOf(typeid(hand)), hand.gameObject()).inView = true;  // drawn, so on the screen
        };
        for (game::BlueHand* h : world.findComponents<game::BlueHand>()) showing(*h);
        for (game::ShadowMageHand* h : world.findComponents<game::ShadowMageHand>()) showing(*h);
    }
    void close(const Life& life) {
        if (!life.inView) return;
        ++shown;
        inReach += life.inReach;
        hit += life.inReach && life.hit;
        Counts& row = rows_[{life.kind, life.band}];
        ++row.shown;
        row.inReach += life.inReach;
        row.hit += life.inReach && life.hit;
    }
    std::unordered_map<const void*, Life> lives_;
    std::unordered_map<std::type_index, std::string> names_;
    // Ordered by enemy, then height: the rows read as a table.
    struct ByName {
        bool operator()(const std::pair<const std::string*, int>& a, const std::pair<const std::string*, int>& b) const {
            return *a.first != *b.first ? *a.first < *b.first : a.second < b.second;
        }
    };
    std::map<std::pair<const std::string*, int>, Counts, ByName> rows_;
    long frame_ = 0;
};

Threat::Kind kindOf(const game::EnemyBehaviour& e) {
    if (dynamic_cast<const game::Book*>(&e)) return Threat::Kind::FireThrower;
    if (dynamic_cast<const game::IceBook*>(&e)) return Threat::Kind::LanceThrower;
    if (dynamic_cast<const game::ElectricBook*>(&e)) return Threat::Kind::SparkThrower;
    if (dynamic_cast<const game::ShooterPlant*>(&e)) return Threat::Kind::Aimer;
    return Threat::Kind::OtherEnemy;
}

// Threats as the player sees them, with velocities from where each was a frame ago.
class ThreatWatch {
public:
    void look(eng::World& world, float sign, float frameTime, std::vector<Threat>& out) {
        out.clear();
        seen_.swap(last_);
        seen_.clear();
        auto addAt = [&](const eng::Object& o, eng::Vec2 at, eng::Vec2 half, Threat::Kind kind, bool fellable = false) {
            eng::Vec2 v{};
            if (auto it = last_.find(&o); it != last_.end() && frameTime > 0) v = (at - it->second) / frameTime;
            seen_[&o] = at;
            out.push_back({at, v, half, kind, fellable});
        };
        auto add = [&](const eng::Object& o, Threat::Kind kind, bool fellable = false) {
            const eng::Vec3 scale = o.lossyScale();
            eng::Vec2 half{0.25f, 0.25f}, offset{};
            if (auto* box = o.get<eng::BoxCollider2D>()) {
                half = box->size * 0.5f;
                offset = box->offset;
            } else if (auto* circle = o.get<eng::CircleCollider2D>()) {
                half = {circle->radius, circle->radius};
                offset = circle->offset;
            }
            half = {half.x * std::abs(scale.x), half.y * std::abs(scale.y)};
            const eng::Vec3 p = o.transformPoint({offset.x, offset.y, 0});
            addAt(o, {p.x, p.y * sign}, half, kind, fellable);
        };
        for (eng::Object* shot : world.findAllWithTag("Enemy proyectile"))
            if (shot->activeInHierarchy()) add(*shot, Threat::Kind::Shot);
        for (game::EnemyBehaviour* e : world.findComponents<game::EnemyBehaviour>())
            if (e->spawned && e->gameObject().activeInHierarchy()) add(e->gameObject(), kindOf(*e));
        eng::Object* boss = bossNow(world);
        if (boss && !boss->get<game::BossPlant>()) add(*boss, Threat::Kind::Boss);
        // Hazards handed out from a pool that hurt on touch without the common life cycle (a walking
        // bomb); the drifting plants and a boss's heads are looked at below.
        for (eng::Object* e : world.findAllWithTag("Enemy")) {
            const auto* health = e->get<game::EnemyHealth>();
            if (e != boss && e->activeInHierarchy() && e->get<game::Proyectile>() && !e->get<game::EnemyBehaviour>() &&
                !e->get<game::Boss>() && !e->get<game::IceBat>() && !e->get<game::GyratoryPlant>() &&
                !(health && health->isBoss))
                add(*e, Threat::Kind::OtherEnemy);
        }
        // A diving bat is as dangerous as a shot; a perched one threatens the lane it watches.
        for (game::IceBat* b : world.findComponents<game::IceBat>())
            if (b->gameObject().activeInHierarchy())
                add(b->gameObject(), b->attack || b->GoBack ? Threat::Kind::Shot : Threat::Kind::OtherEnemy);
        // The Yeti's fist is seen where its crack says it will strike, at its full reach, from the
        // moment it is handed out.
        for (game::IcePunch* fist : world.findComponents<game::IcePunch>()) {
            const eng::Object& root = fist->gameObject();
            const eng::Object* arm = root.childCount() > 0 ? root.child(0) : nullptr;
            const auto* box = arm ? arm->get<eng::BoxCollider2D>() : nullptr;
            if (!box) continue;
            const eng::Vec3 p = root.transformPoint({box->offset.x, box->offset.y, 0});
            addAt(root, {p.x, p.y * sign}, box->size * 0.5f, Threat::Kind::Shot);
        }
        // Drifting and rooted biting plants hurt wherever they touch, as a shot does.
        for (game::GyratoryPlant* plant : world.findComponents<game::GyratoryPlant>())
            if (plant->gameObject().activeInHierarchy() && plant->myBoxCollider2D && plant->myBoxCollider2D->enabled())
                add(plant->gameObject(), Threat::Kind::Shot, true);
        // The carnivorous plant's two heads; with its jaws open for a bite their heights are the danger.
        for (game::BossPlant* plant : world.findComponents<game::BossPlant>()) {
            if (!plant->alive()) continue;
            const bool biting = plant->anim && plant->anim->isInState("Bite");
            const Threat::Kind kind = biting ? Threat::Kind::Biter : Threat::Kind::Boss;
            add(plant->gameObject(), kind);
            if (plant->otherHeadCollider) add(plant->otherHeadCollider->gameObject(), kind);
        }
        // Every puff of a poison cloud touches as a shot would, moving with its plume.
        for (game::PoisonAttack* cloud : world.findComponents<game::PoisonAttack>()) {
            eng::ParticleSystem* p = cloud->part.get();
            if (!p || !cloud->gameObject().activeInHierarchy()) continue;
            const eng::Vec3 base = cloud->gameObject().position();
            const eng::Vec2 origin{base.x, base.y * sign};
            eng::Vec2 drift{};
            if (auto it = last_.find(&cloud->gameObject()); it != last_.end() && frameTime > 0)
                drift = (origin - it->second) / frameTime;
            seen_[&cloud->gameObject()] = origin;
            for (int i = 0; i < p->particleCount(); ++i) {
                const eng::Particle& puff = p->particles()[i];
                const float r = puff.size * p->collision.radiusScale;
                out.push_back({{origin.x + puff.position.x, origin.y + puff.position.y * sign},
                               {drift.x + puff.velocity.x, drift.y + puff.velocity.y * sign},
                               {r, r},
                               Threat::Kind::Shot});
            }
        }
    }

private:
    std::unordered_map<const eng::Object*, eng::Vec2> seen_, last_;
};

// A shot this long is a beam across the screen; its middle is far from where it burns the bunny.
constexpr float kBeamHalfLength = 5;

void traceHit(std::FILE* out, uint64_t seed, const View& view) {
    std::fprintf(out, "seed %llu t %.2f bunny (%.2f, %.2f) rise %.2f%s:", static_cast<unsigned long long>(seed), view.time,
                 view.at.x, view.at.y, view.riseVelocity, view.mirrored ? " mirrored" : "");
    for (const Threat& t : view.threats) {
        const eng::Vec2 d = t.at - view.at;
        const char* what = t.body() ? "enemy" : (t.half.x > kBeamHalfLength ? "beam" : "shot");
        if (std::abs(d.x) < 3 && std::abs(d.y) < 3)
            std::fprintf(out, " %s (%+.2f, %+.2f) v (%.1f, %.1f)", what, d.x, d.y, t.velocity.x, t.velocity.y);
    }
    std::fprintf(out, "\n");
}

}  // namespace

Outcome playStage(const StageSetup& setup, Player& player) {
    eng::log::setQuiet(true);
    if (!setup.assetDir.empty()) ::setenv("STARHOLLOW_ASSET_DIR", setup.assetDir.c_str(), 1);
    // The same set-up as the game's level tests: the program's engine layers, scenes and state object.
    testing_support::GameWorld session;
    session.open(setup.immortal ? std::vector<std::string>{"immortal"} : std::vector<std::string>{});
    struct Closing {
        testing_support::GameWorld& session;
        ~Closing() { session.close(); }
    } closing{session};
    eng::World& world = *session.world;
    world.random().setSeed(setup.seed);

    Outcome out;
    game::GameStats* stats = &session.state();
    session.openLevel(setup.level, setup.stage, [&](game::GameStats& s) {
        s.RunInProgress = false;
        s.PortalBoost = false;
        s.fenixFeather = false;
        s.numOfHearts = setup.gear.hearts;
        s.totalLightMana = setup.gear.lightMana;
        s.totalDarkMana = setup.gear.darkMana;
        if (const game::Power* p = content::findPower(setup.gear.light)) s.powerLight = p;
        if (const game::Power* p = content::findPower(setup.gear.dark)) s.powerDark = p;
    });

    game::character* cha = world.findComponent<game::character>();
    game::ManaHandle* mana = world.findComponent<game::ManaHandle>();
    game::LevelLoaderGame* loader = world.findComponent<game::LevelLoaderGame>();
    if (!cha || !mana || !loader) return out;
    Finger hold(kHoldFinger, kHoldPoint);
    Finger light(kLightFinger, centreOf(world, "UI/HUD/PowersHud/Power/Power Light"));
    Finger dark(kDarkFinger, centreOf(world, "UI/HUD/PowersHud/Power/Power Dark"));
    const float killsAtStart = stats->monstersKilled;
    std::mt19937 random(static_cast<uint32_t>(setup.seed * 2654435761u + 17));
    EnemyLedger ledger;
    ThreatWatch watch;
    View view;

    const game::GameManager* manager = world.findComponent<game::GameManager>();
    out.fight = manager && manager->FinalBoss;
    const bool bossStage = setup.stage == 3 || out.fight;
    ledger.fight = out.fight;
    TokenLedger tokens;
    eng::Object* camera = world.find("Main Camera");
    double gameSeconds = 0;  // the stage's own timer stands still while the hearts are out
    double lastX = 0;
    const long maxFrames = static_cast<long>(setup.maxSeconds / kFrame);
    for (long frame = 0; frame < maxFrames; ++frame) {
        const bool mirrored = cha->top;
        const float sign = mirrored ? -1.0f : 1.0f;
        const eng::Vec3 p = cha->gameObject().position();
        view.time = loader->levelcountdown;
        view.frameTime = world.clock().deltaTime();
        view.at = {p.x, p.y * sign};
        view.riseVelocity = cha->rb ? cha->rb->velocity().y * sign : 0;
        view.poisoned = cha->isPoisoned;
        // Its rightward speed is the camera's, whatever its own `speed` says.
        view.speed = frame > 0 && view.frameTime > 0 ? static_cast<float>((p.x - lastX) / view.frameTime) : 10.0f;
        lastX = p.x;
        view.mirrored = mirrored;
        const game::Power* power = mirrored ? stats->powerDark : stats->powerLight;
        view.powerId = power ? power->id : 0;
        view.beamPower = isBeam(view.powerId);
        const bool paid = mirrored ? mana->LightManaUsed <= mana->CurrentLightMana
                                   : mana->DarkManaUsed <= mana->CurrentDarkMana;
        view.canPay = view.beamPower ? (mirrored ? mana->CurrentLightMana : mana->CurrentDarkMana) >= 1 : paid;
        view.canCast = !cha->silenced && view.canPay && (view.beamPower || !cha->isUsingPower);
        watch.look(world, sign, view.frameTime, view.threats);
        view.bossOut = false;
        if (eng::Object* boss = bossNow(world)) {
            eng::Vec3 b = boss->position();
            // A boss with a head in each world is met by the head of the bunny's.
            if (auto* plant = boss->get<game::BossPlant>(); plant && mirrored && plant->otherHeadCollider)
                b = plant->otherHeadCollider->gameObject().position();
            view.bossOut = true;
            view.boss = {b.x, b.y * sign};
        }
        if (out.fight) tokens.observe(world, camera ? camera->position().x : p.x, view.frameTime, view.tokens, sign);

        const Intent intent = player.decide(view, random);
        hold.want(world, intent.hold);
        Finger& button = mirrored ? dark : light;
        Finger& other = mirrored ? light : dark;
        other.want(world, false);
        if (view.beamPower) {
            button.want(world, intent.cast);
        } else if (button.down()) {
            button.want(world, false);  // the tap's lift, a frame after its press
        } else if (intent.cast && view.canCast) {
            button.want(world, true);
            ++out.casts;
        }

        const int heartsBefore = cha->Health;
        world.frame(kFrame);
        gameSeconds += world.clock().deltaTime();
        const game::Power* now = cha->top ? stats->powerDark : stats->powerLight;
        const float viewX = camera ? camera->position().x : cha->gameObject().position().x;
        ledger.observe(world, cha->top, now && strikes(now->id), viewX);
        if (setup.trace && cha->Health < heartsBefore) traceHit(setup.trace, setup.seed, view);

        if (cha->Health <= 0) {
            out.died = true;
            out.deathTime = loader->levelcountdown;
            break;
        }
        if (bossStage ? stats->bossDead : loader->timeOver) {
            out.reachedEnd = true;
            if (bossStage) {
                out.bossBeaten = true;
                out.bossSeconds = gameSeconds;
            }
            break;
        }
    }
    ledger.finish();
    tokens.finish();
    out.tokensShown = tokens.shown;
    out.tokensInReach = tokens.inReach;
    out.tokensTaken = tokens.taken;
    out.heartsLeft = std::max(cha->Health, 0);
    out.playedSeconds = gameSeconds;
    out.kills = static_cast<int>(stats->monstersKilled - killsAtStart);
    out.enemiesShown = ledger.shown;
    out.enemiesInReach = ledger.inReach;
    out.enemiesHit = ledger.hit;
    ledger.fill(out);
    return out;
}

}  // namespace fairness
