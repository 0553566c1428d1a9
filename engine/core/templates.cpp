#include "engine/core/templates.hpp"

#include <algorithm>
#include <cctype>

namespace eng {

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

void Templates::add(std::string_view resourcePath, Template t) {
    if (t.name.empty()) {
        auto slash = resourcePath.rfind('/');
        t.name = std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    }
    byPath_[lowerCase(resourcePath)] = std::move(t);
}

const Template* Templates::find(std::string_view resourcePath) const {
    auto it = byPath_.find(lowerCase(resourcePath));
    return it == byPath_.end() ? nullptr : &it->second;
}

}  // namespace eng
