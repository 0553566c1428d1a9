#pragma once
// The base of every behaviour. The engine calls its hooks at fixed moments; see CONVENTIONS.md.

#include "engine/core/clock.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

#include <functional>
#include <memory>
#include <type_traits>

namespace eng {

class Object;
class World;
class Collider;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    // A copy keeps the authored state only: it belongs to no object until attached.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    Object& gameObject() const { return *object_; }
    World& world() const;
    const Clock& time() const;

    bool enabled() const { return enabled_; }
    // Turning a component off stops its frame calls; its sequences keep their place.
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- lifecycle hooks (all optional) ---
    // Once, when the object is first active in the hierarchy (for a pooled copy: at the fill).
    virtual void onCreate() {}
    // Every time the component becomes active and enabled.
    virtual void onEnable() {}
    // Once, before the component's first frame update.
    virtual void onStart() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    // After every update and every sequence of the frame.
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    // Only for components whose onCreate ran.
    virtual void onDestroy() {}
    // Contacts, delivered after the physics step to every component of both objects.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}

    // --- timed sequences ---
    // Runs the sequence to its first wait at once. On an inactive object it does nothing.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    // Calls fn after the given game seconds, while the component lives (also when inactive).
    void invoke(float seconds, std::function<void()> fn);
    void cancelInvokes();

    // A copy for cloning live objects; components that can be copied override it (see Cloneable).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // The state a recycled template copy comes back to, taken right after the build: a copy like
    // clone(), but for this same object, so links the build made are kept where clone() lets them go.
    virtual std::unique_ptr<Component> asBuilt() const { return clone(); }
    // Takes back the state of asBuilt(), for a recycled template copy. Buffers keep their room, so a
    // comeback allocates nothing. Only when restorable().
    virtual bool restorable() const { return false; }
    // Makes the room play will need, ahead of it: on a copy made in advance (World::prewarm, a pool's
    // fill) or an object just made whose parts come into play later (a boss's attacks). Its first
    // life then allocates no more than its later ones. Changes nothing that can be seen or heard.
    virtual void prepare() {}
    virtual void restore(const Component& /*copy*/) {}

protected:
    // Assignment keeps the identity (object, token, lifecycle) and takes only the authored switch.
    Component& operator=(const Component& other) {
        enabled_ = other.enabled_;
        return *this;
    }

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool startQueued_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable delivered and onDisable still owed
    bool destroyPending_ = false;
};

// Gives a component a clone() from its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // Components that cannot be assigned (UI controls with their listeners) are simply never recycled.
    bool restorable() const override { return std::is_copy_assignable_v<Derived>; }
    void restore(const Component& copy) override {
        if constexpr (std::is_copy_assignable_v<Derived>) static_cast<Derived&>(*this) = static_cast<const Derived&>(copy);
    }
};

}  // namespace eng
