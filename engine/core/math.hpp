/*
 * Plain value types whose operators return new values, with the heavier functions defined in
 * math.cpp. Object code chains them: a point is scaled per axis, rotated by a Quat and then
 * offset, and rotations combine by multiplication with the one applied first on the right.
 * Rotations are expected to be unit length, which the operators neither check nor restore. Angles
 * are degrees at the interface and become radians only inside the trigonometry.
 */
#pragma once
// Small vector, rotation and colour types shared by every engine layer.
// Rotations are quaternions internally; the API speaks Euler degrees because
// authored content does (a 180 degree turn about X is how the mirrored world is drawn).

#include <algorithm>
#include <cmath>

namespace eng {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of each component, so values reached by different arithmetic may differ.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared; compare it with a squared limit.
    float sqrLength() const { return x * x + y * y; }
    // A vector no longer than 1e-5 gives zero instead of a division by almost nothing, so callers
    // can't count on a length of 1.
    Vec2 normalized() const { float l = length(); return l > 1e-5f ? *this / l : Vec2{}; }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise of a with Y up: (1,0) and (0,1) give 1.
    static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands at z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const { float l = length(); return l > 1e-5f ? *this / l : Vec3{}; }
    // Multiplies axis by axis, as object scales combine; dot is the one that yields a single
    // number.
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: cross(right, up) gives forward, and swapping the arguments flips the
    // sign.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Equality within 1e-5, as positional "has it arrived" checks need.
    static bool approx(Vec3 a, Vec3 b) { return (a - b).sqrLength() < 1e-10f; }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};

// A rotation held as a unit quaternion; the default is no rotation. The same rotation can be
// stored as q or as -q, and == tells these two apart.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    // Applied as Z, then X, then Y (the usual order for authored Euler angles).
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    static Quat angleAxis(float deg, Vec3 axis);
    Vec3 eulerAngles() const;  // degrees, each in [0, 360)
    // In a * b the right side is applied first, which is why a world rotation is the parent's
    // rotation times the local one.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const;
    // Flipping the vector part inverts a unit quaternion only; any other length would need a
    // division by its square.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quat&) const = default;
};

// Channels run from 0 to 1, with opaque white as the default. Nothing clamps them, so arithmetic
// may leave that range.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Tints channel by channel, alpha included: white leaves the other colour unchanged, and two
    // alphas of 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; anything else gives white.
    static Color hex(const char* text);
};

// An area from its lowest corner (x, y) with size w by h.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The low edges count as inside and the high edges don't, so a point on the border of two
    // adjoining rectangles belongs to one of them. With x = 0 and w = 10, 0 is inside and 10 is
    // not; a zero size contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace math {
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is clamped, so this never extrapolates: lerp(0, 10, 1.5) is 10.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Lands exactly on target once within reach, so == works as an arrival test: from 0 to 10 by 3
// gives 3, 6, 9, 10. maxDelta is meant to be non-negative.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
// One step of a critically damped spring towards target; velocity is carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = INFINITY);
// Rounds halves to the nearest even whole number (2.5 -> 2, 3.5 -> 4).
float roundHalfEven(float v);
// Gives -180 to 180, unlike eulerAngles(), which wraps into [0, 360).
inline float atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }
// Wraps by floor, not truncation, so negative input also counts up from 0: repeat(-1, 3) is -1 + 3
// = 2. The length must not be zero.
inline float repeat(float t, float length) { return t - std::floor(t / length) * length; }
}  // namespace math

}  // namespace eng
