#pragma once
// The endless scenery: the camera travels right, and each parallax layer recycles its tiles from one
// side of the view to the other.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <vector>

namespace eng {
class Camera;
}

namespace game {

class backgroundLoop : public eng::Component {
public:
    std::vector<eng::Ref<eng::Object>> levels;  // each starts as one tile carrying a SpriteRenderer
    eng::Ref<eng::Camera> mainCamera;
    eng::Vec2 screenBounds;
    float choke = 0.05f;
    float scrollSpeed = 1.5f;
    float speed = 10.0f;
    eng::Vec3 lastScreenPosition;

    void onStart() override;
    void update() override;
    void lateUpdate() override;

private:
    void loadChildObjects(eng::Object& layer);
    void repositionChildObjects(eng::Object& layer);
};

// Width of a tile's image in world units (its sprite size times its scale), or 0 without one.
float tileImageWidth(const eng::Object& tile);

}  // namespace game
