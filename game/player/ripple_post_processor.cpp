#include "game/player/ripple_post_processor.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/ripple_effect.hpp"
#include "game/core/tags.hpp"
#include "game/state/player_settings.hpp"

namespace game {

void RipplePostProcessor::onCreate() {
    if (!RippleMaterial) RippleMaterial = gameObject().get<eng::PostEffect>();
}

void RipplePostProcessor::RippleEffect() {
    // Players who asked for fewer flashes get a gentler ripple.
    Amount = MaxAmount * PlayerSettings::flashStrength();
    if (!RippleMaterial) return;
    if (eng::Object* player = world().findWithTag(tags::kPlayer)) {
        const eng::Vec3 at = player->position();
        RippleMaterial->setFloat(eng::ripple_params::kCenterX, at.x);
        RippleMaterial->setFloat(eng::ripple_params::kCenterY, at.y);
    }
}

// After the character has moved and before the frame is drawn, once per rendered frame.
void RipplePostProcessor::lateUpdate() {
    if (RippleMaterial) RippleMaterial->setFloat(eng::ripple_params::kAmount, Amount);
    Amount *= Friction;
}

}  // namespace game
