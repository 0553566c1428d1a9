/*
 * Redraws the whole row every frame from the two counters, skipping empty links.
 */
#include "game/player/character_hearts.hpp"

#include "engine/ui/image.hpp"

namespace game {

void CharacterHearts::update() {
    if (Health > NumOfHearts) Health = NumOfHearts;
    for (size_t i = 0; i < hearts.size(); ++i) {
        eng::Image* image = hearts[i].get();
        if (!image) continue;
        const int index = static_cast<int>(i);
        image->sprite = index < Health ? FullHeart : EmptyHeart;
        // With Health 2 and NumOfHearts 3, images 0 and 1 are full, 2 is empty, later ones hidden.
        image->setEnabled(index < NumOfHearts);
    }
}

}  // namespace game
