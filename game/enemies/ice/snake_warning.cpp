/*
 * Each hand-out starts one flashing sequence, which runs the sign's whole life: the flashes, the
 * release of the snake and the sign's own deactivation.
 */
#include "game/enemies/ice/snake_warning.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/ice/names.hpp"

namespace game {

// Called at creation, start and hand-out, so whichever comes first finds the links set; a link
// already made is kept.
void SnakeWarning::links() {
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().get<eng::SpriteRenderer>();
}

void SnakeWarning::onCreate() { links(); }
void SnakeWarning::onStart() { links(); }

void SnakeWarning::OnObjectSpawn() {
    links();
    stopAllSequences();  // a sign taken over while still flashing starts over
    startSequence(Flashing());
}

void SnakeWarning::show(float alpha) {
    if (eng::SpriteRenderer* sign = mySpriteRenderer.get()) sign->color = {1, 1, 1, alpha};
    if (eng::SpriteRenderer* arrow = ArrowSpriteRenderer.get()) {
        // The arrow is tinted only in the dim half of a flash and turns plain white in the bright
        // half.
        eng::Color c = alpha < 1 ? kArrowTint : eng::Color::white();
        c.a = alpha;
        arrow->color = c;
    }
}

eng::Sequence SnakeWarning::Flashing() {
    // Ten rounds of two 0.1 s halves make the 2 s of warning, ending on the bright half.
    for (int i = 0; i < kFlashes; ++i) {
        show(kDimAlpha);
        co_await eng::WaitSeconds{kHalfFlash};
        AudioManager::PlayIn(world(), ice_names::kSnakeWarningSound);
        show(1);
        co_await eng::WaitSeconds{kHalfFlash};
    }
    // The lane it stood in, wherever the stream placed it after the hand-out.
    if (ObjectPooler* pool = myObjectPooler.get())
        pool->SpawnFromPool(SnakeTag, gameObject().position() + kSnakeAhead, {});
    gameObject().setActive(false);
}

}  // namespace game
