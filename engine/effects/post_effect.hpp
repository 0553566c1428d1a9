#pragma once
// A full-screen pass over the finished frame, with named float parameters that game code sets
// ("_Amount") and the pass reads when it draws. Parameters never set read as 0.

#include "engine/core/component.hpp"
#include "engine/render/drawable.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class PostEffect : public Component, public Drawable {
public:
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool hasFloat(std::string_view name) const;

    void onEnable() override;
    void onDisable() override;

private:
    // A handful of parameters per effect: a flat list beats a map and stops allocating once all are set.
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace eng
