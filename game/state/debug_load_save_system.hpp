#pragma once
// A debug label that shows which save file the game loaded (GameStats::debugLoad).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace game {

class debugLoadSaveSystem : public eng::Component {
public:
    eng::Ref<eng::Text> label;  // authored; the object's own label when left empty

    void onStart() override;
};

}  // namespace game
