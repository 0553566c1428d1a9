/*
 * Stores new components through attachComponent and finds them by a dynamic_cast over the list in
 * the order added, passing over those waiting to be destroyed.
 */
#pragma once
// Template members of Object; included at the end of object.hpp.

#include "engine/core/component.hpp"

namespace eng {

template <class T, class... Args>
T& Object::add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attachComponent(std::move(c));
    return ref;
}

template <class T>
T* Object::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
}

// Depth first, this object before its children; an inactive child hides its whole subtree unless
// includeInactive is set.
template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = get<T>()) return t;
    for (Object* child : children_)
        if (T* t = child->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Begins with this object itself and ignores activity.
template <class T>
T* Object::getInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->get<T>()) return t;
    return nullptr;
}

// Appends to out without clearing it.
template <class T>
void Object::getAll(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
}

}  // namespace eng
