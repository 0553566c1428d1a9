/*
 * Tests circles and oriented boxes against points, rays and each other. overlap picks a routine by
 * the two kinds, while raycast first asks contains whether the ray starts inside. Most box work
 * goes through toLocal, which turns the problem into one about an upright box centred on the
 * origin. A box's axis must have unit length, because its components serve directly as cosine and
 * sine.
 */
#include "engine/physics/shape_2d.hpp"

#include <cmath>

namespace eng {

namespace {

struct D2 {
    double x, y;
};

// Rotates by the inverse of the box's turn: with axis (0, 1), a point 3 above the centre becomes
// (3, 0).
D2 toLocal(const Shape2D& box, Vec2 p) {
    double dx = double(p.x) - box.center.x, dy = double(p.y) - box.center.y;
    double c = box.axis.x, s = box.axis.y;
    return {dx * c + dy * s, -dx * s + dy * c};
}

bool circleCircle(const Shape2D& a, const Shape2D& b) {
    double dx = double(a.center.x) - b.center.x, dy = double(a.center.y) - b.center.y;
    double r = double(a.radius) + b.radius;
    // Radii 1 and 2 with centres 3 apart give 9 < 9, so touching circles do not overlap.
    return dx * dx + dy * dy < r * r;
}

bool circleBox(const Shape2D& circle, const Shape2D& box) {
    D2 l = toLocal(box, circle.center);
    // The gap between the circle's centre and the box along each axis, zero where the centre lies
    // within the box's extent.
    double dx = std::max(std::fabs(l.x) - box.half.x, 0.0);
    double dy = std::max(std::fabs(l.y) - box.half.y, 0.0);
    double r = circle.radius;
    return dx * dx + dy * dy < r * r;
}

// Separating axes of two oriented boxes: the two axes of each.
bool boxBox(const Shape2D& a, const Shape2D& b) {
    const Vec2 axes[4] = {a.axis, {-a.axis.y, a.axis.x}, b.axis, {-b.axis.y, b.axis.x}};
    double dx = double(b.center.x) - a.center.x, dy = double(b.center.y) - a.center.y;
    // Half the length of the box's projection onto n.
    auto reach = [](const Shape2D& s, Vec2 n) {
        double ux = s.axis.x, uy = s.axis.y;
        return s.half.x * std::fabs(ux * n.x + uy * n.y) + s.half.y * std::fabs(-uy * n.x + ux * n.y);
    };
    for (Vec2 n : axes) {
        double distance = std::fabs(dx * n.x + dy * n.y);
        // One axis with a gap is enough to prove the boxes apart.
        if (distance >= reach(a, n) + reach(b, n)) return false;
    }
    return true;
}

}  // namespace

Aabb Shape2D::bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, center.x + radius, center.y + radius};
    // The box's half sides projected onto the world axes: half (2, 1) with axis (0.6, 0.8) gives
    // ex = 2 and ey = 2.2.
    float ex = std::fabs(axis.x) * half.x + std::fabs(axis.y) * half.y;
    float ey = std::fabs(axis.y) * half.x + std::fabs(axis.x) * half.y;
    return {center.x - ex, center.y - ey, center.x + ex, center.y + ey};
}

bool Shape2D::contains(Vec2 p) const {
    if (kind == Kind::Circle) return (p - center).sqrLength() < radius * radius;
    D2 l = toLocal(*this, p);
    return std::fabs(l.x) < half.x && std::fabs(l.y) < half.y;
}

bool overlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) return circleCircle(a, b);
    if (a.kind == K::Circle) return circleBox(a, b);
    if (b.kind == K::Circle) return circleBox(b, a);
    return boxBox(a, b);
}

bool raycast(const Shape2D& s, Vec2 origin, Vec2 ray, float& fraction, Vec2& normal) {
    const double len2 = double(ray.x) * ray.x + double(ray.y) * ray.y;
    if (s.contains(origin)) {
        fraction = 0;
        // No surface was crossed, so the normal faces back along the ray; a zero ray has no
        // direction and gets a zero normal.
        normal = len2 > 0 ? (-ray).normalized() : Vec2{};
        return true;
    }
    // Keeps the divisions by len2 below away from zero.
    if (len2 <= 0) return false;
    if (s.kind == Shape2D::Kind::Circle) {
        double fx = double(origin.x) - s.center.x, fy = double(origin.y) - s.center.y;
        double b = fx * ray.x + fy * ray.y;
        double c = fx * fx + fy * fy - double(s.radius) * s.radius;
        // A quadratic in t with b as half the linear term. Origin (-5, 0), ray (10, 0) and radius
        // 1 at the origin give disc = 2500 - 2400 = 100 and t = 0.4.
        double disc = b * b - len2 * c;
        if (disc < 0) return false;
        double t = (-b - std::sqrt(disc)) / len2;
        if (t < 0 || t > 1) return false;
        fraction = float(t);
        Vec2 hit = origin + ray * fraction;
        normal = (hit - s.center).normalized();
        return true;
    }
    // Slabs in the box's own frame.
    D2 o = toLocal(s, origin);
    // The ray is a direction, so it is rotated but not shifted by the centre.
    double c = s.axis.x, sn = s.axis.y;
    double rx = ray.x * c + ray.y * sn, ry = -ray.x * sn + ray.y * c;
    double tIn = 0, tOut = 1;
    int entryAxis = -1;
    double entrySign = 0;
    const double pos[2] = {o.x, o.y}, dir[2] = {rx, ry}, half[2] = {s.half.x, s.half.y};
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses unless it already
        // runs between them.
        if (std::fabs(dir[i]) < 1e-12) {
            if (std::fabs(pos[i]) >= half[i]) return false;
            continue;
        }
        double t1 = (-half[i] - pos[i]) / dir[i], t2 = (half[i] - pos[i]) / dir[i];
        double sign = -1;
        // Moving towards negative, the ray enters by the positive face, so the times swap and the
        // normal's sign flips.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tIn) {
            tIn = t1;
            entryAxis = i;
            entrySign = sign;
        }
        tOut = std::min(tOut, t2);
        // The ray left one slab before entering the other, so it is never inside both.
        if (tIn > tOut) return false;
    }
    if (entryAxis < 0) return false;
    fraction = float(tIn);
    Vec2 localNormal = entryAxis == 0 ? Vec2{float(entrySign), 0} : Vec2{0, float(entrySign)};
    normal = {float(localNormal.x * c - localNormal.y * sn), float(localNormal.x * sn + localNormal.y * c)};
    return true;
}

}  // namespace eng
