#pragma once
// The world: every live object, the frame loop, and the services components reach through it.
//
// Frame order (each `frame()` call):
//   1. pending first activations (onStart)
//   2. fixed steps due: pending starts, every fixedUpdate, then each system's fixedStep (physics, its buffered contacts)
//   3. systems' input (pointer and UI events)
//   4. pending first activations again (objects made active by input)
//   5. update
//   6. timed sequences and delayed calls resume
//   7. systems' animate (animation state machines, tweens)
//   8. lateUpdate, then systems' afterLateUpdate
//   9. systems' render
//  10. deferred destroys, then the scene switch of a finished background load

#include "engine/core/clock.hpp"
#include "engine/core/input.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/templates.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;
struct TemplateCopy;
struct TemplateStock;

// An engine layer that takes part in the frame (physics, animation, UI, audio, rendering...).
class System {
public:
    virtual ~System() = default;
    virtual void fixedStep(World&) {}
    virtual void input(World&) {}
    virtual void animate(World&) {}
    virtual void afterLateUpdate(World&) {}
    virtual void render(World&) {}
    // After the old scene's objects are gone and before the new scene is built.
    virtual void sceneUnloaded(World&) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- services ---
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    // The player chose to leave the game: the program ends its loop after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    Templates& templates() { return templates_; }
    const Templates& templates() const { return templates_; }
    SceneManager& scenes() { return scenes_; }

    template <class T>
    T& addSystem(std::unique_ptr<T> system);
    template <class T, class... Args>
    T& emplaceSystem(Args&&... args) { return addSystem(std::make_unique<T>(std::forward<Args>(args)...)); }
    template <class T>
    T* system() const;

    // --- the frame ---
    // Advances by realDelta seconds of real time (clamped after a stall).
    void frame(double realDelta);
    // Draws the world as it stands, advancing nothing: a displayed frame that holds no logic step.
    void redraw();

    // --- creating objects ---
    // A new empty object at the root (or under parent, at local origin).
    Object& create(std::string name, Object* parent = nullptr);
    Object& instantiate(const Template& t, Vec3 position = {}, Quat rotation = {}, Object* parent = nullptr);
    Object& instantiateLocal(const Template& t, Object* parent);
    // By resource path, ignoring case ("Prefabs/Wyrm"); nullptr with a log line if unknown.
    Object* instantiate(std::string_view resourcePath, Vec3 position = {}, Quat rotation = {}, Object* parent = nullptr);
    // A copy of a live object and its subtree (components must be Cloneable).
    Object& clone(const Object& original, Object* parent = nullptr);
    // Builds copies of a recycling template ahead of play and keeps them, so that even its first
    // hand-outs cost no allocation. Does nothing for a template that does not recycle.
    void prewarm(const Template& t, int copies);
    // Makes the room play will need on every component of a tree made ahead (a pool's copies):
    // each component's prepare().
    void prepare(Object& root);
    // Copies of the template kept whole and ready to hand out.
    size_t readyCopies(const Template& t) const;

    // Lifecycle calls of objects created while a build is open wait until it closes,
    // so a scene's components all exist before the first onCreate.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // --- destroying ---
    // Deferred to the end of the frame; with a delay, after that many game seconds.
    void destroy(Object& object, float delay = 0);
    void destroy(Component& component);
    void keepAcrossScenes(Object& object);

    // --- finding ---
    Object* findWithTag(std::string_view tag) const;  // first active match
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* find(std::string_view name) const;  // first active match by name
    // "UI/Pause Interface/Pause Button": from a root object, active or not.
    Object* findByPath(std::string_view path) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;
    // The same into `out`, emptied first: a caller that keeps the vector searches every frame without the heap.
    template <class T>
    void findComponents(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<Object*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Registration of components for the frame calls; used by Object.
    void componentAttached(Component& c);

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;

    void commit(Object& root) {
        Object* only = &root;
        commit(&only, 1);
    }
    void commit(const std::vector<Object*>& roots) { commit(roots.data(), roots.size()); }
    void commit(Object* const* roots, size_t count);
    void placeInstance(Object& root, Vec3 position, Quat rotation, Object* parent);
    Object& buildFresh(const Template& t);
    // Recycling template copies (world_recycling.cpp).
    TemplateStock& stockOf(const Template& t);
    Object& takeCopy(const Template& t);
    Object& buildRecorded(const Template& t, TemplateStock& stock);
    void recordCopy(const Template& t, TemplateStock& stock, Object& root);
    void reviveCopy(TemplateCopy& copy);
    void retire(Object& o);
    void breakCopy(TemplateCopy& copy);
    void releaseCopies();
    void activateTree(Object& root);
    void deactivateTree(Object& root);
    void deliverActivation(Object& o);
    void deliverDeactivation(Object& o);
    void runPendingStarts();
    void applyDestroys();
    void destroyNow(Object& o);
    // Everything a destroy does but free the object: ending calls, children first, unlinking.
    void endLife(Object& o);
    void unloadSceneObjects();
    void removeRoot(Object& o);
    void addRoot(Object& o);
    template <class F>
    void eachLiveComponent(F&& f);

    Clock clock_;
    Random random_;
    Scheduler scheduler_;
    Input input_;
    bool quitRequested_ = false;
    Templates templates_;
    SceneManager scenes_;

    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemIndex_;

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::unordered_map<const Template*, std::unique_ptr<TemplateStock>> stocks_;
    int recordingBuild_ = 0;  // inside the build of a recycling template
    // Work lists of commit, one per nesting level (a creation call may instantiate), kept for reuse.
    std::vector<std::unique_ptr<std::vector<Object*>>> scratch_;
    size_t scratchInUse_ = 0;
    std::vector<Object*> roots_;
    std::vector<Component*> components_;  // in the order they were added; nullptr once removed
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Object*> destroyQueue_;
    std::vector<Object*> destroyDrain_;  // the queue being applied, while destroys queue more
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Component*> componentDrain_;
    std::vector<Object*> uncommitted_;
    int buildDepth_ = 0;
    bool componentsDirty_ = false;
};

// --- templates of World ---

template <class T>
T& World::addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systemIndex_[std::type_index(typeid(T))] = system.get();
    systems_.push_back(std::move(system));
    return ref;
}

template <class T>
T* World::system() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T* World::findComponent(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (includeInactive || c->isActiveAndEnabled()) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findComponents(bool includeInactive) const {
    std::vector<T*> out;
    findComponents(out, includeInactive);
    return out;
}

template <class T>
void World::findComponents(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (Component* c : components_) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (includeInactive || c->isActiveAndEnabled()) out.push_back(t);
        }
    }
}

}  // namespace eng
