#include "game/player/skin_system.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/skins.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void SkinSystem::onCreate() { animator_ = gameObject().get<eng::Animator>(); }

void SkinSystem::onStart() {
    if (!Cha) Cha = world().findComponent<character>();
    if (!animator_) eng::log::warn("SkinSystem: no animator to dress");
    if (const GameStats* s = GameStats::stats.get()) {
        // A saved id is outside input: one past the table would index past every set and icon.
        SkinIDTop = skins::wornSkin(s->topSkinID);
        SkinIDBot = skins::wornSkin(s->botSkinID);
    }
    // From the first frame on the skin seen is the skin chosen: the top one above the line.
    wear();
}

void SkinSystem::update() { wear(); }

void SkinSystem::wear() {
    activeSkin = Cha && Cha->top ? SkinIDBot : SkinIDTop;
    if (!animator_) return;
    const size_t i = static_cast<size_t>(activeSkin);
    animator_->setOverrides(i < Skins.size() ? Skins[i] : nullptr);
}

}  // namespace game
