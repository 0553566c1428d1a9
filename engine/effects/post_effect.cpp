/*
 * Holds an effect's float parameters in a list searched by name, and registers the effect with its
 * render system, when there is one, for as long as it is enabled.
 */
#include "engine/effects/post_effect.hpp"

#include "engine/render/render_system.hpp"

#include <algorithm>

namespace eng {

void PostEffect::setFloat(std::string_view name, float value) {
    for (auto& [key, v] : floats_) {
        if (key == name) {
            v = value;
            return;
        }
    }
    // Only a name not yet in the list gets here and adds an entry; setting it again overwrites the
    // value in place.
    floats_.emplace_back(std::string(name), value);
}

float PostEffect::getFloat(std::string_view name) const {
    for (const auto& [key, v] : floats_)
        if (key == name) return v;
    return 0.0f;
}

bool PostEffect::hasFloat(std::string_view name) const {
    return std::any_of(floats_.begin(), floats_.end(), [&](const auto& p) { return p.first == name; });
}

void PostEffect::onEnable() {
    if (auto* rs = renderSystemOf(*this)) rs->addPostEffect(*this);
}

void PostEffect::onDisable() {
    if (auto* rs = renderSystemOf(*this)) rs->removePostEffect(*this);
}

}  // namespace eng
