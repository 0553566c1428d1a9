#pragma once
// A game object: name, tag, layer, active flag, a place in the transform hierarchy, and components.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class World;
struct TemplateCopy;

class Object : public Tracked {
public:
    Object(World& world, std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // --- activation ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating an active object does nothing; lifecycle calls run at once for the whole subtree.
    void setActive(bool active);
    bool isDestroyPending() const { return destroyPending_; }

    // --- components ---
    template <class T, class... Args>
    T& add(Args&&... args);
    // First component of type T (or derived), or nullptr.
    template <class T>
    T* get() const;
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    T* getInParent() const;
    template <class T>
    void getAll(std::vector<T*>& out) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- transform: positions in world units, rotations as Euler degrees or quaternions ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) { localRotation_ = Quat::euler(deg); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    Vec3 lossyScale() const;
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Rotates about the object's own axes (degrees).
    void rotate(Vec3 deg) { localRotation_ = localRotation_ * Quat::euler(deg); }
    // Local point -> world point, and back. A zero scale axis maps to the origin and is never inverted.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;

    // --- hierarchy ---
    Object* parent() const { return parent_; }
    // keepWorld: the object stays where it is on screen; otherwise its local values are kept.
    void setParent(Object* newParent, bool keepWorld = true);
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Object*>& children() const { return children_; }
    // Room for that many children, for an object that takes others in during play.
    void reserveChildren(size_t count) { children_.reserve(count); }
    // "Canvas/Slider": a path of child names below this object; nullptr if any step is missing.
    Object* findChild(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }
    bool isChildOf(const Object& ancestor) const;
    // "UI/HUD/PowersHud" from the root.
    std::string path() const;

private:
    friend class World;
    friend class Component;
    void attachComponent(std::unique_ptr<Component> c);

    World* world_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // lifecycle calls are made; false while a template or scene is being built
    bool destroyPending_ = false;
    int sceneHandle_ = 0;
    TemplateCopy* templateCopy_ = nullptr;  // the recycling copy this object was built in, if any
    int copyNode_ = 0;                      // its place in that copy
};

}  // namespace eng

#include "engine/core/object_impl.hpp"
