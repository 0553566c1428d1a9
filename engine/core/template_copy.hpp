#pragma once
// One built copy of a recycling template, as the world keeps it: every object it was built with, what
// each looked like then, and a copy of each component before its first lifecycle call. When every object
// of the copy has been destroyed, the copy is whole again and the next instantiate hands it out as new.
// World-internal; nothing outside the world touches these.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;
struct Template;

using ObjectTable = std::unordered_map<const Object*, std::unique_ptr<Object>>;

struct TemplateCopy {
    struct Node {
        Object* object = nullptr;
        int parent = -1;  // index into nodes; the root has none
        std::vector<Object*> children;
        std::string name;
        std::string tag;
        int layer = 0;
        bool activeSelf = true;
        Vec3 localPosition{};
        Quat localRotation{};
        Vec3 localScale{1, 1, 1};
        std::vector<Component*> components;                 // as built, in order
        std::vector<std::unique_ptr<Component>> asBuilt;    // their state before any lifecycle call
        ObjectTable::node_type parked;                      // the world's entry, held while destroyed
    };

    const Template* source = nullptr;
    std::vector<Node> nodes;  // parents before children; the root first
    size_t parkedCount = 0;
    bool whole() const { return parkedCount == nodes.size(); }
};

// Every copy the world keeps of one template, and those ready to hand out.
struct TemplateStock {
    std::vector<std::unique_ptr<TemplateCopy>> copies;
    std::vector<TemplateCopy*> ready;
    bool refused = false;  // a component could not be copied: the template is built fresh every time
};

}  // namespace eng
