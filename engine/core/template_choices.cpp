/*
 * Resolves a list of names to template pointers on first use and again when the list differs, so
 * repeated calls cost only a comparison of the names.
 */
#include "engine/core/template_choices.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {

void TemplateChoices::refresh(const World& world, const std::vector<std::string>& names) {
    if (looked_ && names == names_) return;
    looked_ = true;
    names_ = names;
    found_.clear();
    const Templates& table = world.templates();
    for (const std::string& name : names) {
        const Template* t = table.find(folder_ + name);
        if (!t) log::warn("no template at " + folder_ + name);
        // Unknown names keep a null slot so that indexes match names. A template registered later
        // is not seen until the list changes.
        found_.push_back(t);
    }
}

const Template* TemplateChoices::at(const World& world, const std::vector<std::string>& names, size_t index) {
    refresh(world, names);
    return index < found_.size() ? found_[index] : nullptr;
}

void TemplateChoices::prewarm(World& world, const std::vector<std::string>& names, int copies) {
    refresh(world, names);
    for (const Template* t : found_)
        if (t) world.prewarm(*t, copies);
}

}  // namespace eng
