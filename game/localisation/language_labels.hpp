#pragma once
// Labels that follow the saved language wherever they are, without a scene's language table: each
// keeps its three texts and is rewritten when the saved choice changes (the options' drop-down, the
// first-start prompt). For the few labels that belong to no page of their own: the quit question,
// the player's options, the controls line of the how-to-play window.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/localisation/label_table.hpp"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Text;
}

namespace game {

using Texts = std::array<std::string, kLanguageCount>;  // English, Spanish, French

class LanguageLabels : public eng::Component {
public:
    void add(eng::Text& label, Texts texts);
    // The language shown now (-1 before the first frame).
    int shown() const { return shown_; }

    void onStart() override { update(); }
    void update() override;

private:
    struct Label {
        eng::Ref<eng::Text> label;
        Texts texts;
    };
    std::vector<Label> labels_;
    int shown_ = -1;
};

}  // namespace game
