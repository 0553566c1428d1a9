#include "content/levels/frozen_room/yeti_templates.hpp"

#include "content/common/boss_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/frozen_room/frozen_art.hpp"
#include "content/levels/frozen_room/ice_animations.hpp"
#include "content/levels/library/book_animations.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/yeti/ice_lances.hpp"
#include "game/bosses/yeti/ice_punch.hpp"
#include "game/bosses/yeti/names.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/enemies/books/ice_lance.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"

#include <string>

namespace content::frozen_room {

namespace {

using eng::Object;
namespace yn = game::yeti_names;

// The body stands right of the boss place, in the character's world; its bats hang at their slots
// to its left. Its heights are far from the line, under the HUD's counters in the normal world: what
// is seen and hit of it hangs 1.7 toward the line, clear of them, where its volleys reach the middle.
constexpr eng::Vec3 kBodyAt{1.6f, game::Yeti::kUpperHeight, 0};
constexpr float kDropTowardLine = 1.7f;

void buildYeti(Object& root) {
    Object& body = root.world().create("Body", &root);
    body.setLocalPosition(kBodyAt);
    enemyBody(body);
    // The boss component first, then its health (see boss.hpp).
    auto& yeti = body.add<game::Yeti>();
    yeti.myHealth = static_cast<int>(kYetiFullHealth);
    auto& health = body.add<game::EnemyHealth>();
    health.isBoss = true;
    health.maxHealth = kYetiFullHealth;
    auto& hitArea = triggerCircle(body, 1.15f);
    body.add<game::Proyectile>();
    auto& look = addSprite(body, art::kYeti, art::kYetiSize, art::kBossOrder);
    body.add<eng::Animator>().graph = yetiGraph();
    yeti.container = &root;
    yeti.health = &health;
    yeti.bossCollider = &hitArea;
    yeti.anim = body.get<eng::Animator>();
    yeti.bodyRenderer = &look;
    yeti.dropTowardLine = kDropTowardLine;
    hitArea.offset = {0, -kDropTowardLine};
    yeti.healthBar = addBossHealthBar(body, kYetiFullHealth);
}

// Unturned, the fist strikes downward from its root; the crack marks where it will strike.
void buildFist(Object& root) {
    Object& fist = spriteChild(root, "Fist", art::kFist, art::kFistSize, {}, art::kShotOrder, art::kFistPivot);
    enemyShot(fist);
    triggerBox(fist, {0.95f, 2.5f}, {0, -1.6f});
    fist.add<eng::Animator>().graph = fistGraph();
    Object& crack = spriteChild(root, "Crack", art::kFistCrack, art::kFistCrackSize, {0, -1.7f, 0}, art::kShotOrder - 1);
    crack.add<eng::Animator>().graph = fistCrackGraph();
    root.add<game::IcePunch>();
}

void buildVolley(Object& root) {
    auto& volley = root.add<game::IceLances>();
    addVoice(root, kVolleySound, 0.7f);
    for (int i = 0; i < 4; ++i) {
        Object& lance = spriteChild(root, "Ice Lance " + std::to_string(i + 1), art::kLance, art::kLanceSize, {},
                                    art::kShotOrder);
        enemyShot(lance);
        triggerBox(lance, {0.85f, 0.18f});
        lance.add<eng::Animator>().graph = iceLanceGraph();
        auto& l = lance.add<game::IceLance>();
        l.ID = 3 + i;  // neither of the book's pair: only the volley fans these out
        l.speed = kYetiLanceSpeed;
        volley.lance[i] = &l;
    }
}

}  // namespace

void registerYetiTemplates(eng::Templates& templates) {
    templates.add(prefabPath(kYeti), {kYeti, buildYeti});
    templates.add(prefabPath(yn::kIcePunchTag), {std::string(yn::kIcePunchTag), buildFist});
    templates.add(prefabPath(yn::kIceLanceTag), {std::string(yn::kIceLanceTag), buildVolley});
}

}  // namespace content::frozen_room
