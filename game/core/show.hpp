#pragma once
// Shows or hides a linked object; a link that was never set or whose object is gone is left alone,
// so a panel missing from a scene never stops the menu that shows it.

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

inline void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace game
