#include "game/enemies/common/shot_contacts.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/names.hpp"
#include "game/powers/kick.hpp"

#include <cmath>

namespace game::shots {

bool isKick(const eng::Object& other) { return other.name == enemy_names::kKickName; }

bool kickAims(const eng::Object& other) {
    if (!isKick(other)) return false;
    const Kick* kick = other.get<Kick>();
    return kick && kick->reflect;
}

float randomKickAngle(eng::Random& random) { return static_cast<float>(random.range(120, 239)); }

float angleTo(eng::Vec3 from, eng::Vec3 to) {
    const eng::Vec3 d = to - from;
    return std::atan2(d.y, d.x) * eng::kRad2Deg;
}

bool turnAwayByKick(eng::Object& shot, const eng::Object& other, eng::Random& random) {
    if (!isKick(other)) return false;
    face(shot, kickAims(other) ? 180.0f : randomKickAngle(random));
    return true;
}

bool turnBackAtThrower(eng::Object& shot, const eng::Object& other, const eng::Object* thrower, eng::Random& random) {
    if (!isKick(other)) return false;
    if (kickAims(other) && thrower)
        face(shot, angleTo(shot.position(), thrower->position()) - 180);  // it flies along its -x
    else
        face(shot, randomKickAngle(random));
    return true;
}

void flyLeft(eng::Object& shot, float distance) { shot.translate(shot.right() * -distance); }

void face(eng::Object& shot, float degrees) { shot.setRotation(eng::Quat::euler(0, 0, degrees)); }

EnemyHealth* enemyHealthOf(const eng::Object& other) {
    if (other.tag != enemy_names::kEnemyTag) return nullptr;
    return other.get<EnemyHealth>();
}

bool strikeEnemy(const eng::Object& other, float damage) {
    if (other.tag != enemy_names::kEnemyTag) return false;
    if (EnemyHealth* health = other.get<EnemyHealth>()) health->Strike(damage);
    return true;
}

}  // namespace game::shots
