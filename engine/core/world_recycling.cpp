// Recycling template copies. A template marked `recycle` keeps each copy it builds; destroying the copy
// runs the whole ending (onDisable, onDestroy, links read as gone) but parks the objects instead of
// freeing them. Once every object of a copy is parked, the next instantiate takes it back: each object
// looks as built again, each component takes back its state from before its first lifecycle call, and
// the copy goes through onCreate, onEnable and onStart like a new one.

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/template_copy.hpp"
#include "engine/core/world.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace eng {

namespace {
std::string typeName(const Component& c) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(c).name();
    std::free(readable);
    return name;
}
}  // namespace

TemplateStock& World::stockOf(const Template& t) {
    auto& slot = stocks_[&t];
    if (!slot) slot = std::make_unique<TemplateStock>();
    return *slot;
}

Object& World::takeCopy(const Template& t) {
    TemplateStock& stock = stockOf(t);
    if (stock.ready.empty()) return buildRecorded(t, stock);
    TemplateCopy* copy = stock.ready.back();
    stock.ready.pop_back();
    reviveCopy(*copy);
    return *copy->nodes.front().object;
}

Object& World::buildRecorded(const Template& t, TemplateStock& stock) {
    if (stock.refused) return buildFresh(t);
    ++recordingBuild_;
    Object& root = buildFresh(t);
    --recordingBuild_;
    recordCopy(t, stock, root);
    return root;
}

void World::recordCopy(const Template& t, TemplateStock& stock, Object& root) {
    auto copy = std::make_unique<TemplateCopy>();
    copy->source = &t;
    std::string refusal;
    // Breadth first from the root, so parents come before their children.
    copy->nodes.push_back({});
    copy->nodes.back().object = &root;
    for (size_t i = 0; i < copy->nodes.size(); ++i) {
        Object& o = *copy->nodes[i].object;
        o.setBuilding(false);
        for (auto& c : o.components_) c->setBuilding(false);
        if (o.templateCopy_ && refusal.empty()) refusal = o.name + " already belongs to a copy of another template";
        for (Object* child : o.children_) {
            TemplateCopy::Node childNode;
            childNode.object = child;
            childNode.parent = static_cast<int>(i);
            copy->nodes.push_back(std::move(childNode));
        }
        TemplateCopy::Node& n = copy->nodes[i];
        n.children = o.children_;
        n.name = o.name;
        n.tag = o.tag;
        n.layer = o.layer;
        n.activeSelf = o.activeSelf_;
        n.localPosition = o.localPosition_;
        n.localRotation = o.localRotation_;
        n.localScale = o.localScale_;
        for (auto& c : o.components_) {
            std::unique_ptr<Component> asBuilt = c->restorable() ? c->asBuilt() : nullptr;
            if (!asBuilt && refusal.empty()) refusal = "the " + typeName(*c) + " of " + o.name + " cannot be copied";
            n.components.push_back(c.get());
            n.asBuilt.push_back(std::move(asBuilt));
        }
    }
    if (!refusal.empty()) {
        log::warn("template " + t.name + " is built fresh every time: " + refusal);
        stock.refused = true;
        return;
    }
    for (size_t i = 0; i < copy->nodes.size(); ++i) {
        copy->nodes[i].object->templateCopy_ = copy.get();
        copy->nodes[i].object->copyNode_ = static_cast<int>(i);
    }
    stock.copies.push_back(std::move(copy));
    stock.ready.reserve(stock.copies.size());  // every copy may be ready at once
}

void World::reviveCopy(TemplateCopy& copy) {
    for (TemplateCopy::Node& n : copy.nodes) {
        Object& o = *n.object;
        objects_.insert(std::move(n.parked));
        n.parked = {};
        o.beginLife();
        o.name = n.name;
        o.tag = n.tag;
        o.layer = n.layer;
        o.activeSelf_ = n.activeSelf;
        o.localPosition_ = n.localPosition;
        o.localRotation_ = n.localRotation;
        o.localScale_ = n.localScale;
        o.parent_ = n.parent < 0 ? nullptr : copy.nodes[static_cast<size_t>(n.parent)].object;
        o.children_ = n.children;
        o.activeInHierarchy_ = false;
        o.live_ = false;
        o.destroyPending_ = false;
        o.sceneHandle_ = scenes_.generation();
        for (size_t j = 0; j < n.components.size(); ++j) {
            Component& c = *n.components[j];
            c.restore(*n.asBuilt[j]);
            c.created_ = c.started_ = c.startQueued_ = c.enableCalled_ = c.destroyPending_ = false;
            c.beginLife();
            components_.push_back(&c);
        }
    }
    copy.parkedCount = 0;
    addRoot(*copy.nodes.front().object);
}

void World::retire(Object& o) {
    TemplateCopy& copy = *o.templateCopy_;
    TemplateCopy::Node& n = copy.nodes[static_cast<size_t>(o.copyNode_)];
    // The whole ending of any destroy; the copy's own children are parked in turn, others go for good.
    endLife(o);
    for (auto& c : o.components_) c->markGone();
    // Components added during play are not part of the recipe.
    std::erase_if(o.components_, [&n](const std::unique_ptr<Component>& c) {
        return std::find(n.components.begin(), n.components.end(), c.get()) == n.components.end();
    });
    o.markGone();
    o.live_ = false;
    n.parked = objects_.extract(&o);
    if (++copy.parkedCount == copy.nodes.size()) stocks_.at(copy.source)->ready.push_back(&copy);
}

void World::breakCopy(TemplateCopy& copy) {
    // The parked objects go for good; those still in play carry on as ordinary objects.
    for (TemplateCopy::Node& n : copy.nodes) {
        if (n.parked.empty())
            n.object->templateCopy_ = nullptr;
        else
            n.parked = {};
    }
    TemplateStock& stock = *stocks_.at(copy.source);
    std::erase(stock.ready, &copy);
    std::erase_if(stock.copies, [&copy](const std::unique_ptr<TemplateCopy>& c) { return c.get() == &copy; });
}

void World::releaseCopies() {
    for (auto& [t, stock] : stocks_)
        while (!stock->copies.empty()) breakCopy(*stock->copies.back());
    stocks_.clear();
}

void World::prewarm(const Template& t, int copies) {
    if (!t.recycle) return;
    TemplateStock& stock = stockOf(t);
    // Built and parked at once: never live, so no lifecycle call runs.
    while (!stock.refused && stock.ready.size() < static_cast<size_t>(std::max(copies, 0))) {
        Object& root = buildRecorded(t, stock);
        prepare(root);
        destroyNow(root);
    }
}

void World::prepare(Object& root) {
    for (auto& c : root.components_) c->prepare();
    for (Object* child : root.children_) prepare(*child);
}

size_t World::readyCopies(const Template& t) const {
    auto it = stocks_.find(&t);
    return it == stocks_.end() ? 0 : it->second->ready.size();
}

}  // namespace eng
