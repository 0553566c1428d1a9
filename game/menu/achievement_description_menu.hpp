#pragma once
// The details of one achievement: its picture, name and description. Names and descriptions exist in
// English and Spanish; in any other language the picture changes and the texts stay as they were.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/achievements.hpp"

#include <array>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class AchievementDescriptionMenu : public eng::Component {
public:
    using Texts = std::array<std::string, achievements::kCount>;
    // Entry n - 1 for achievement n.
    Texts AchivmentImages{};
    Texts AchivementNames{};
    Texts Español_AchivementNames{};
    Texts AchivementDescriptions{};
    Texts Español_AchivementDescriptions{};
    eng::Ref<eng::Image> AchievementImage;
    eng::Ref<eng::Text> AchievmentName;
    eng::Ref<eng::Text> AchievmentDescription;

    // Achievements 1 to 15, as the page's buttons number them.
    void SeeAchievmentInfo(int AchievmentID);
};

}  // namespace game
