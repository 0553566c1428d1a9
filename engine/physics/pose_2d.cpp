#include "engine/physics/pose_2d.hpp"

#include "engine/core/object.hpp"

namespace eng {

Pose2D poseOf(const Object& o) {
    Pose2D p;
    Vec3 pos = o.position();
    p.position = {pos.x, pos.y};
    Quat q = o.rotation();
    if (q == Quat{}) return p;
    Vec3 scale = o.lossyScale();
    Vec3 r = q * Vec3::right();
    Vec3 u = q * Vec3::up();
    Vec2 right{r.x * (scale.x < 0 ? -1.0f : 1.0f), r.y * (scale.x < 0 ? -1.0f : 1.0f)};
    Vec2 up{u.x * (scale.y < 0 ? -1.0f : 1.0f), u.y * (scale.y < 0 ? -1.0f : 1.0f)};
    // Seen edge-on (a quarter turn about x or y) the right vector vanishes: keep the last sane axis.
    float len = right.length();
    if (len > 1e-6f) p.axis = right / len;
    p.mirrored = Vec2::cross(right, up) < 0;
    return p;
}

}  // namespace eng
