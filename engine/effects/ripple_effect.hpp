#pragma once
// The camera ripple: the finished frame is captured and drawn back through a grid whose texture
// coordinates are pushed along rings around a world point, so the picture wobbles outward from there.
//
//   ripple.setFloat(ripple_params::kAmount, 50);   // strength; 0 leaves the frame untouched
//   ripple.setFloat(ripple_params::kCenterX, x);   // world x and y of the centre
//   ripple.setFloat(ripple_params::kCenterY, y);
//
// A backend that cannot capture the frame draws nothing; the parameters can still be read back.

#include "engine/effects/post_effect.hpp"

#include <vector>

namespace eng {

namespace ripple_params {
inline constexpr const char* kAmount = "_Amount";
inline constexpr const char* kCenterX = "_CenterX";
inline constexpr const char* kCenterY = "_CenterY";
}  // namespace ripple_params

class RippleEffect : public PostEffect {
public:
    // Displacement at the centre per unit of "_Amount", in world units (50 gives 0.3 units).
    float displacementPerAmount = 0.006f;
    float wavelength = 2.0f;   // world units between crests
    float waveSpeed = 6.0f;    // world units per second the crests travel outward
    float radius = 9.0f;       // world units; beyond it the frame is untouched
    int columns = 96;  // grid cells: 20 canvas pixels each, about ten per crest
    int rows = 54;

    void draw(RenderContext& ctx) override;

    // The grid's last drawn vertices (empty until the ripple draws), for checks and tools.
    const std::vector<Vertex>& vertices() const { return vertices_; }

private:
    void buildIndices();

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int builtColumns_ = 0, builtRows_ = 0;
};

}  // namespace eng
