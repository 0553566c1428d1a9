#pragma once
// A row of heart images with counters of its own: full hearts up to Health, as many shown as NumOfHearts.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>
#include <vector>

namespace eng {
class Image;
}

namespace game {

class CharacterHearts : public eng::Component {
public:
    int Health = 3;
    int NumOfHearts = 3;
    std::vector<eng::Ref<eng::Image>> hearts;
    std::string FullHeart;   // sprite paths
    std::string EmptyHeart;

    void update() override;
};

}  // namespace game
