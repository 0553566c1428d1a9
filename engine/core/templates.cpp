/*
 * Keeps templates in a hash map keyed by path, where hashing and comparing both fold letter case,
 * so a lookup needs no lower-case copy.
 */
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
    // Sizes are compared first because std::equal would read past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

void Templates::add(std::string_view resourcePath, Template t) {
    if (t.name.empty()) {
        // "Prefabs/Wyrm" gives the name "Wyrm"; a path without a slash is used whole.
        auto slash = resourcePath.rfind('/');
        t.name = std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    }
    // Adding a known path again replaces the template in place, so pointers from find keep their
    // address but see the new contents.
    byPath_.insert_or_assign(std::string(resourcePath), std::move(t));
}

const Template* Templates::find(std::string_view resourcePath) const {
    auto it = byPath_.find(resourcePath);
    return it == byPath_.end() ? nullptr : &it->second;
}

size_t Templates::PathHash::operator()(std::string_view path) const {
    size_t h = 14695981039346656037ull;  // FNV-1a over the lower-case bytes
    for (unsigned char c : path) {
        // Must fold exactly as PathEqual does: equal paths with different hashes would not be
        // found.
        h ^= static_cast<unsigned char>(std::tolower(c));
        h *= 1099511628211ull;
    }
    return h;
}

bool Templates::PathEqual::operator()(std::string_view a, std::string_view b) const { return equalsIgnoreCase(a, b); }

}  // namespace eng
