/*
 * Shows the character's state on the HUD, mostly through tweens. Silence and poison are polled:
 * update compares the character's flags with the last ones shown and starts a transition when they
 * differ. The mana drops are not polled, so ChangeManaInUse has to be called whenever the
 * character changes world. Each transition kills the tweens on its objects before it starts new
 * ones.
 */
#include "game/player/ui_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/player/character.hpp"

namespace game {

void UIManager::onStart() {
    if (ManaTearLight) ManaTearLightImage = ManaTearLight->get<eng::Image>();
    if (ManaTearDark) ManaTearDarkImage = ManaTearDark->get<eng::Image>();
    if (hudCanvasGroup) hudCanvasGroup->alpha = 0;
    if (!Cha) Cha = world().findComponent<character>();
    if (!Cha) eng::log::warn("UIManager: no character in the scene");
    // Comes last because it reads Cha and the images cached above. Without a character the dark
    // drop is marked as in use.
    ChangeManaInUse();
}

void UIManager::ChangeManaInUse() {
    // The mirrored world's power is paid from the light bar, the normal world's from the dark bar.
    if (Cha && Cha->top)
        highlight(ManaTearLight.get(), ManaTearLightImage.get(), ColorLightUp, ManaTearDark.get(),
                  ManaTearDarkImage.get(), ColorDarkDown);
    else
        highlight(ManaTearDark.get(), ManaTearDarkImage.get(), ColorDarkUp, ManaTearLight.get(),
                  ManaTearLightImage.get(), ColorLightDown);
    // Runs on each call, not just the first: onStart has set alpha to 0, so the first call fades
    // the HUD in, and later ones aim at the same 1.
    if (hudCanvasGroup) eng::tween::value(*hudCanvasGroup, &hudCanvasGroup->alpha, 1, 1).delay(0.4f);
}

void UIManager::highlight(eng::Object* inUse, eng::Image* inUseImage, eng::Color up, eng::Object* other,
                          eng::Image* otherImage, eng::Color down) {
    // A second world change within the 1 s tween would otherwise leave the old scaling pulling
    // against the new one.
    if (inUse) eng::tween::kill(*inUse);
    if (other) eng::tween::kill(*other);
    if (inUse) eng::tween::scaleLocal(*inUse, eng::Vec3::one() * kDropInUseScale, 1).ease(eng::Ease::OutExpo);
    if (other) eng::tween::scaleLocal(*other, eng::Vec3::one(), 1).ease(eng::Ease::OutExpo);
    if (inUseImage) inUseImage->color = up;
    if (otherImage) otherImage->color = down;
}

void UIManager::update() {
    if (!Cha) return;
    // Each change is acted on once: a state that turns on and off between two frames shows nothing.
    if (Cha->silenced != silenceActive) {
        // Stored before the transition starts, so the next frame sees no difference and does not
        // restart it.
        silenceActive = Cha->silenced;
        showSilence(silenceActive);
    }
    if (Cha->isPoisoned != PoisonActive) {
        PoisonActive = Cha->isPoisoned;
        showPoison(PoisonActive);
    }
}

void UIManager::showSilence(bool on) {
    // The opposite transition may still be running or waiting on its delay.
    if (SilenecedCanvas) eng::tween::kill(*SilenecedCanvas);
    if (Chain1) eng::tween::kill(*Chain1);
    if (Chain2) eng::tween::kill(*Chain2);
    const eng::Ease in = eng::Ease::InExpo;
    if (on) {
        // The overlay fades in during the first 0.5 s, then the chains slide to their local zero
        // from 0.5 s to 1 s.
        if (SilenecedCanvas) eng::tween::value(*SilenecedCanvas, &SilenecedCanvas->alpha, 1, 0.5f).ease(in);
        if (Chain1) eng::tween::moveLocal(*Chain1, eng::Vec3::zero(), 0.5f).delay(0.5f).ease(in);
        if (Chain2) eng::tween::moveLocal(*Chain2, eng::Vec3::zero(), 0.5f).delay(0.5f).ease(in);
    } else {
        // The reverse order: the chains leave first, and the overlay fades only once they are
        // away.
        if (Chain1) eng::tween::moveLocal(*Chain1, kChain1Away, 0.5f).ease(in);
        if (Chain2) eng::tween::moveLocal(*Chain2, kChain2Away, 0.5f).ease(in);
        if (SilenecedCanvas)
            eng::tween::value(*SilenecedCanvas, &SilenecedCanvas->alpha, 0, 0.5f).delay(0.5f).ease(in);
    }
}

void UIManager::showPoison(bool on) {
    if (!PosionDropUI) return;
    eng::tween::kill(*PosionDropUI);
    // Off shrinks the icon to zero scale; the object itself stays active.
    eng::tween::scaleLocal(*PosionDropUI, eng::Vec3::one() * (on ? 1.0f : 0.0f), 0.3f).ease(eng::Ease::InExpo);
}

}  // namespace game
