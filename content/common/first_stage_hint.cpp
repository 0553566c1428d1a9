#include "content/common/first_stage_hint.hpp"

#include "content/common/level_hud.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/flow/stage_hint.hpp"

namespace content {

game::StageHint& addFirstStageHint(const LevelHud& hud) {
    // At the edge of the view farthest from the line, above (or, over the mirrored world, below) the books'
    // lanes and clear of the hearts, bars, counters and power buttons; touches pass through it.
    const eng::ui::Place overNormalWorld = eng::ui::Place::top({kTopBandCentre, -95}, {640, 140});
    eng::Image& panel = eng::ui::makeImage(*hud.hud, "Stage Hint", "", overNormalWorld);
    panel.color = eng::Color{0.05f, 0.04f, 0.12f, 0.75f};
    panel.cornerRadius = 14;
    eng::Text& label = eng::ui::makeLabel(panel.gameObject(), "Text", "", eng::ui::Place::fill(14), 28);
    label.wrap = true;
    auto& group = panel.gameObject().add<eng::CanvasGroup>();
    group.alpha = 0;
    auto& hint = panel.gameObject().add<game::StageHint>();
    hint.label = &label;
    hint.group = &group;
    hint.overNormalWorld = overNormalWorld;
    hint.overMirroredWorld = eng::ui::Place::bottom({kTopBandCentre, 95}, {640, 140});
    hint.English_Hint =
        "Each power is cast in its own world: the light one above the line, the dark one below it. "
        "Each is paid from the other world's bar.";
    hint.Español_Hint =
        "Cada poder se lanza en su propio mundo: el de luz sobre la línea, el oscuro bajo ella. "
        "Cada uno se paga con la barra del otro mundo.";
    hint.Frances_Hint =
        "Chaque pouvoir se lance dans son propre monde : la lumière au-dessus de la ligne, l'ombre en dessous. "
        "Chacun se paie avec la barre de l'autre monde.";
    return hint;
}

}  // namespace content
