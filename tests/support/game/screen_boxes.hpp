#pragma once
// Where things are on the player's screen: the box around a sprite as the camera draws it, in the same
// canvas pixels as a RectTransform's screenRect(), so pictures and HUD pieces can be checked for overlap.

#include "engine/core/math.hpp"

#include <vector>

namespace eng {
class Camera;
class Object;
class SpriteRenderer;
}  // namespace eng

namespace testing_support {

bool overlap(const eng::Rect& a, const eng::Rect& b);

// The box around the sprite's picture through the camera (its corners turned and scaled with its object).
eng::Rect screenBox(const eng::Camera& camera, const eng::SpriteRenderer& sprite);

// The boxes of every enabled sprite on the object and under it that is active.
std::vector<eng::Rect> screenBoxes(const eng::Camera& camera, const eng::Object& root);

}  // namespace testing_support
