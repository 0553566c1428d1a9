#pragma once
// A collider's shape placed in the world for one physics step: a circle or an oriented box.
// Overlap tests are exact with a strict inequality (touching is not overlapping) and run in
// double precision, so contacts do not flicker when shapes sit a few micro-units apart.

#include "engine/core/math.hpp"

namespace eng {

struct Aabb {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool overlaps(const Aabb& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    Aabb merged(const Aabb& o) const {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
    }
};

struct Shape2D {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;
    Vec2 axis{1, 0};  // the box's local x axis in the world (unit length); unused by circles
    float radius = 0;  // circles
    Vec2 half;         // boxes: half size along axis and its perpendicular

    Aabb bounds() const;
    Shape2D movedTo(Vec2 newCenter) const {
        Shape2D s = *this;
        s.center = newCenter;
        return s;
    }
    // Smallest extent, to pick the sweep step of a fast shape.
    float thickness() const { return kind == Kind::Circle ? 2 * radius : 2 * std::min(half.x, half.y); }
    bool contains(Vec2 p) const;
};

bool overlap(const Shape2D& a, const Shape2D& b);

// Where a ray first enters the shape: fraction along [origin, origin + ray], and the surface normal.
// A ray starting inside the shape hits at its origin.
bool raycast(const Shape2D& s, Vec2 origin, Vec2 ray, float& fraction, Vec2& normal);

}  // namespace eng
