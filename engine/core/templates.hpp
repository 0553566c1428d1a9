#pragma once
// Object templates: a named recipe that builds an object tree. Registered under a resource path
// ("Prefabs/Wyrm", looked up ignoring case) or held directly as an authored link.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class Object;
class World;

struct Template {
    std::string name;
    // Fills the fresh root (named after the template) with components and children.
    std::function<void(Object& root)> build;
    // A destroyed copy is kept and handed out again as new (every component must be Cloneable), so
    // what a stage makes again and again stops costing allocations once it has been made.
    bool recycle = false;
};

class Templates {
public:
    void add(std::string_view resourcePath, Template t);
    const Template* find(std::string_view resourcePath) const;
    bool contains(std::string_view resourcePath) const { return find(resourcePath) != nullptr; }

private:
    // Paths compare ignoring case, and a lookup builds no string: spawners look up every copy.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const;
    };
    struct PathEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string, Template, PathHash, PathEqual> byPath_;
};

std::string lowerCase(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace eng
