#pragma once
// What every enemy shot does with the things it touches: the kick turns it away, and once turned
// away it hurts the enemies it meets. Each shot keeps its own order of tests and its own numbers.

#include "engine/core/math.hpp"

namespace eng {
class Object;
class Random;
}  // namespace eng

namespace game {

class EnemyHealth;

namespace shots {

// True when `other` is the kick's hit area (found by its object name).
bool isKick(const eng::Object& other);
// The kick's `reflect` flag; false for anything that is not a kick.
bool kickAims(const eng::Object& other);
// A kick that does not aim turns a shot to a whole number of degrees from 120 to 239.
float randomKickAngle(eng::Random& random);
// Degrees, counter-clockwise from +x, of the direction from `from` to `to` in the screen plane.
float angleTo(eng::Vec3 from, eng::Vec3 to);
// The turn most shots take from the kick: straight back (180 degrees) when it aims, else a random one.
// False, and nothing turned, when `other` is not the kick.
bool turnAwayByKick(eng::Object& shot, const eng::Object& other, eng::Random& random);
// The turn of shots that fly back at whoever threw them when the kick aims (a random one when it does
// not, or when the thrower is gone). False, and nothing turned, when `other` is not the kick.
bool turnBackAtThrower(eng::Object& shot, const eng::Object& other, const eng::Object* thrower, eng::Random& random);
// Moves the shot along its own -x axis: an unturned shot flies left, toward the character.
void flyLeft(eng::Object& shot, float distance);
// Turns the object to that many degrees about the screen axis, dropping any other turn.
void face(eng::Object& shot, float degrees);
// The health of an object tagged "Enemy", or nullptr.
EnemyHealth* enemyHealthOf(const eng::Object& other);
// Lowers the enemy's health and marks the hit; false (and nothing done) when `other` is not tagged
// "Enemy". An enemy body without a health component is still an enemy: the shot ends on it.
bool strikeEnemy(const eng::Object& other, float damage);

}  // namespace shots
}  // namespace game
