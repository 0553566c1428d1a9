/*
 * Answers a shot's contacts by the other object's name or tag: a kick changes the shot's rotation,
 * an enemy loses health. Since flyLeft moves a shot along its own -x axis, turning it is enough to
 * change its course.
 */
#include "game/enemies/common/shot_contacts.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "game/core/shot_turner.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"

#include <cmath>

namespace game::shots {

bool isKick(const eng::Object& other) { return other.name == tags::kKickName; }

bool kickAims(const eng::Object& other) {
    if (!isKick(other)) return false;
    const ShotTurner* kick = other.get<ShotTurner>();
    return kick && kick->reflect;
}

// Flying along -x, a shot turned to 120 heads at -60 degrees and one turned to 239 at 59, so a
// random kick still sends it to the right.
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
    if (other.tag != tags::kEnemy) return nullptr;
    return other.get<EnemyHealth>();
}

bool strikeEnemy(const eng::Object& other, float damage) {
    if (other.tag != tags::kEnemy) return false;
    if (EnemyHealth* health = other.get<EnemyHealth>()) health->Strike(damage);
    return true;
}

}  // namespace game::shots
