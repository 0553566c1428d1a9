/*
 * Maintains an object's place in the tree and converts between local and world space. Just the
 * local transform is stored; world values are worked out on each request by walking up the
 * parents, so moving a parent needs no update below it. An object sits in its parent's child list
 * or, without a parent, in the world's root list. Changes of activity are decided here but carried
 * out by World on the whole subtree.
 */
#include "engine/core/object.hpp"

#include "engine/core/world.hpp"

#include <algorithm>

namespace eng {

Object::Object(World& world, std::string name_) : name(std::move(name_)), world_(&world) {}

Object::~Object() = default;

// The owner is set and the component stored before the world hears of it, so the world sees it
// already in place. The reference stays good after the move because the component itself stays on
// the heap where it was.
void Object::attachComponent(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->componentAttached(ref);
}

// Under an inactive parent only the object's own flag changes.
void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = !parent_ || parent_->activeInHierarchy_;
    if (!parentActive) return;
    if (active)
        world_->activateTree(*this);
    else
        world_->deactivateTree(*this);
}

// --- transform ---

Vec3 Object::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Object::setPosition(Vec3 p) { localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p; }

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Cancels the parent's rotation on the left, so that rotation() multiplies back to q.
void Object::setRotation(Quat q) { localRotation_ = parent_ ? parent_->rotation().inverse() * q : q; }

// Multiplies scales axis by axis and ignores rotation, so the skew of a rotated child under an
// unevenly scaled parent is not represented.
Vec3 Object::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scale, then rotate, then offset, then the same for each parent. At position (5,0,0) with scale 2
// and no rotation, (1,0,0) becomes (7,0,0).
Vec3 Object::transformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_ * Vec3::scale(localScale_, local);
    return parent_ ? parent_->transformPoint(p) : p;
}

static float safeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }

// Undoes transformPoint in reverse order, outermost parent first: 7 - 5 = 2, and half of that is
// 1.
Vec3 Object::inverseTransformPoint(Vec3 worldPoint) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(worldPoint) : worldPoint;
    Vec3 unrotated = localRotation_.inverse() * (p - localPosition_);
    return {unrotated.x * safeInverse(localScale_.x), unrotated.y * safeInverse(localScale_.y),
            unrotated.z * safeInverse(localScale_.z)};
}

// --- hierarchy ---

void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    // Read before the links change, since all three are computed through parent_.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy_;

    // parent_ still names the list that holds this object, so removal has to come before the
    // reassignment.
    if (parent_)
        std::erase(parent_->children_, this);
    else
        world_->removeRoot(*this);
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        world_->addRoot(*this);
    if (parent_) sceneHandle_ = parent_->sceneHandle_;

    // The local values are solved against the new parent: world scale 6 under a parent scale of 2
    // becomes 3.
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localScale_ = {worldScale.x * safeInverse(ps.x), worldScale.y * safeInverse(ps.y), worldScale.z * safeInverse(ps.z)};
    }

    if (!live_) return;
    // The world is called only if the effective state really changes, such as an active object
    // moved under an inactive parent.
    bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (nowActive && !wasActive) world_->activateTree(*this);
    if (!nowActive && wasActive) world_->deactivateTree(*this);
}

// An empty path returns this object. Among children with equal names the first one is taken, with
// no return to try the others if a later step fails.
Object* Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : at->children_)
            if (c->name == step) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts positions after this object is taken out: in A, B, C, giving A index 1 yields
// B, A, C. A negative or too large index means last.
void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    std::erase(list, this);
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
}

// Starts at the parent, so an object is not its own child.
bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

}  // namespace eng
