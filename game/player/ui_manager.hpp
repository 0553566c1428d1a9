#pragma once
// The level HUD's state display: which mana drop is in use (the one paid in the current world), the
// silence overlay with its two chains, the poison icon, and the HUD's fade-in.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace eng {
class CanvasGroup;
class Image;
}  // namespace eng

namespace game {

class character;

class UIManager : public eng::Component {
public:
    eng::Ref<eng::Object> ManaTearLight, ManaTearDark;
    eng::Ref<eng::Image> ManaTearLightImage, ManaTearDarkImage;
    eng::Color ColorLightUp{1.0f, 0.95f, 0.7f, 1};
    eng::Color ColorLightDown{0.55f, 0.5f, 0.4f, 0.8f};
    eng::Color ColorDarkUp{0.85f, 0.75f, 1.0f, 1};
    eng::Color ColorDarkDown{0.4f, 0.35f, 0.5f, 0.8f};
    eng::Ref<eng::CanvasGroup> hudCanvasGroup;
    eng::Ref<eng::CanvasGroup> SilenecedCanvas;
    eng::Ref<eng::Object> Chain1, Chain2;
    bool silenceActive = false;
    bool PoisonActive = false;
    eng::Ref<eng::Object> PosionDropUI;
    eng::Ref<character> Cha;

    static constexpr float kDropInUseScale = 1.3f;
    // Where the chains rest while the silence overlay is hidden.
    static constexpr eng::Vec3 kChain1Away{-135, 142, 0};
    static constexpr eng::Vec3 kChain2Away{164, 125, 0};

    // The character changed world.
    void ChangeManaInUse();

    void onStart() override;
    void update() override;

private:
    void highlight(eng::Object* inUse, eng::Image* inUseImage, eng::Color up, eng::Object* other,
                   eng::Image* otherImage, eng::Color down);
    void showSilence(bool on);
    void showPoison(bool on);
};

}  // namespace game
