/*
 * Carries the longer calculations behind the maths types: building, applying and reading back
 * rotations, parsing colours, and stepping a value towards a target. Nothing is kept between
 * calls; smoothDamp's velocity lives with its caller.
 */
#include "engine/core/math.hpp"

#include <cstdio>
#include <cstring>

namespace eng {

// The axis may have any length above 1e-5; a shorter one normalises to zero and the result is then
// no unit quaternion.
Quat Quat::angleAxis(float deg, Vec3 axis) {
    Vec3 a = axis.normalized();
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // q = qy * qx * qz: z is applied first, then x, then y.
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

// Rotates without building a matrix, and relies on a unit quaternion. For 90 degrees about Z and v
// = (1,0,0), t is (0,1.414,0), and the sum (1,0,0) + (0,1,0) + (-1,0,0) gives (0,1,0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    Vec3 t = Vec3::cross(q, v) * 2.0f;
    return v + t * w + Vec3::cross(q, t);
}

// Maps -90 to 270, and snaps values from 359.9995 up to 0 so that rounding noise just below a full
// turn reads as no turn.
static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 359.9995f) r = 0;
    return r;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): rotation matrix R = Ry * Rx * Rz.
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With X at a quarter turn, Y and Z turn about the same axis and can't be told apart, so Z
        // is set to 0 and Y takes the whole turn.
        ex = sx > 0 ? kPi / 2 : -kPi / 2;
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

Color Color::hex(const char* text) {
    if (!text || text[0] != '#') return white();
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return white();
    // Alpha starts at 255 and keeps it when only six digits are given.
    unsigned v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        if (std::sscanf(text + 1 + i * 2, "%2x", &byte) != 1) return white();
        v[i] = byte;
    }
    return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

namespace math {

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.length();
    // The zero test protects the division below when maxDelta is negative.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = goal + (change + temp) * exp;
    // True when the step has passed the target; it then lands exactly there with no velocity left,
    // so it can't swing back.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0.0f;
    }
    return output;
}

// Relies on the floating-point rounding mode being the default, to nearest even.
float roundHalfEven(float v) { return std::nearbyint(v); }

}  // namespace math
}  // namespace eng
