#pragma once
// The Wyrm's breath (fire or ice): a cone in front of its mouth that its clip switches off at the end.

#include "engine/core/component.hpp"

namespace game {

class WyrmFireBreath : public eng::Component {
public:
    // --- animation event ---
    void Deactivate();

    void onCreate() override;
};

}  // namespace game
