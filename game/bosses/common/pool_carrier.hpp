#pragma once
// Carries a pool's copies along with this object: the pool's "<tag> Container" is moved below it (where
// they are in the world stays), so shots handed out from that pool fly in the frame of a fight that
// rides with the camera, at their own speed relative to it, and a shot sent back can catch its thrower.

#include "engine/core/component.hpp"

#include <string>

namespace game {

class PoolCarrier : public eng::Component {
public:
    std::string tag;

    // The pool fills at the scene's start: the container is looked for until it is there.
    void update() override;

private:
    bool carried_ = false;
    // The container's name, made once: a stage whose pool never fills looks for it every frame.
    std::string containerName_;
};

}  // namespace game
