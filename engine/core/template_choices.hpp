#pragma once
// A list of template names under one folder ("Prefabs/" + name), looked up once and remembered, for
// components that make copies all stage long: neither the path is built nor the table searched per copy.
// It looks again whenever the names change.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Template;
class World;

class TemplateChoices {
public:
    explicit TemplateChoices(std::string folder) : folder_(std::move(folder)) {}

    // The template of names[index]; nullptr for an index out of range or an unknown name, which is
    // logged once per lookup of the list.
    const Template* at(const World& world, const std::vector<std::string>& names, size_t index);
    // Copies of each recycling template of the list made ahead of play.
    void prewarm(World& world, const std::vector<std::string>& names, int copies);

private:
    void refresh(const World& world, const std::vector<std::string>& names);

    std::string folder_;
    std::vector<std::string> names_;
    std::vector<const Template*> found_;
    bool looked_ = false;
};

}  // namespace eng
