#pragma once
// Shows or hides a linked object, and writes a linked label; a link that was never set or whose
// object is gone is left alone, so a panel missing from a scene never stops the menu that shows it.

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

#include <string>

namespace game {

inline void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The same text is left as it is: the label's picture is only made again when its text changes.
inline void setText(eng::Text* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
inline void setText(const eng::Ref<eng::Text>& label, const std::string& text) { setText(label.get(), text); }

}  // namespace game
