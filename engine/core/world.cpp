#include "engine/core/world.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/template_copy.hpp"

#include <algorithm>

namespace eng {

namespace {
constexpr int kSurvivorScene = -1;
}

World::World() : scheduler_(clock_), scenes_(*this) {
    // Room for what a busy stage destroys at once, so a new high mark does not land mid-play.
    delayedDestroys_.reserve(64);
    destroyQueue_.reserve(64);
    destroyDrain_.reserve(64);
    componentDestroyQueue_.reserve(16);
    componentDrain_.reserve(16);
    // Copies made at the top of the tree mid-play (a heal's sparkle, a boss's riding shots) join the roots:
    // room for far more than a stage holds, so the list never grows during a fight.
    roots_.reserve(1024);
}

World::~World() {
    // Quitting: every object is disabled and destroyed, so components can let go of engine layers.
    std::vector<Object*> roots = roots_;
    for (Object* r : roots) destroyNow(*r);
    releaseCopies();
    objects_.clear();
    systems_.clear();
}

// --- the frame ---

void World::frame(double realDelta) {
    clock_.beginFrame(realDelta);
    input_.beginFrame();
    runPendingStarts();

    while (clock_.takeFixedStep()) {
        // Objects made by the previous step start before this one, however many steps a frame holds.
        runPendingStarts();
        eachLiveComponent([](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_) s->fixedStep(*this);
    }
    clock_.endFixedSteps();

    for (auto& s : systems_) s->input(*this);
    runPendingStarts();

    eachLiveComponent([](Component& c) { c.update(); });
    scheduler_.resumeDue();
    for (auto& s : systems_) s->animate(*this);
    eachLiveComponent([](Component& c) { c.lateUpdate(); });
    for (auto& s : systems_) s->afterLateUpdate(*this);
    for (auto& s : systems_) s->render(*this);

    applyDestroys();
    scenes_.advance();
}

void World::redraw() {
    for (auto& s : systems_) s->render(*this);
}

template <class F>
void World::eachLiveComponent(F&& f) {
    // Components added during the pass are in the list but have not started, so they wait.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) f(*c);
    }
}

void World::runPendingStarts() {
    // First in, first started: starts queued by a start run after the ones already waiting.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->onStart();
    }
    pendingStarts_.clear();
}

// --- creating ---

void World::addRoot(Object& o) { roots_.push_back(&o); }

void World::removeRoot(Object& o) { std::erase(roots_, &o); }

Object& World::create(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object& o = *owned;
    if (recordingBuild_ > 0) o.setBuilding(true);
    objects_.emplace(&o, std::move(owned));
    o.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&o);
        o.sceneHandle_ = parent->sceneHandle_;
    } else {
        addRoot(o);
        o.sceneHandle_ = scenes_.generation();
    }
    if (buildDepth_ > 0 || (parent && !parent->live_)) {
        if (!parent) uncommitted_.push_back(&o);
        return o;
    }
    o.live_ = true;
    o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->activeInHierarchy_);
    return o;
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Object*> waiting;
    waiting.swap(uncommitted_);
    std::vector<Object*> roots;
    for (Object* o : waiting) {
        if (!objects_.contains(o) || o->live_) continue;
        if (o->parent_ && !o->parent_->live_) continue;  // goes with its root
        roots.push_back(o);
    }
    commit(roots);
}

namespace {
// Borrows one of the world's kept work lists for the length of a call; nested calls take the next.
class ScratchList {
public:
    ScratchList(std::vector<std::unique_ptr<std::vector<Object*>>>& lists, size_t& inUse) : inUse_(inUse) {
        if (inUse == lists.size()) lists.push_back(std::make_unique<std::vector<Object*>>());
        list_ = lists[inUse++].get();
        list_->clear();
    }
    ~ScratchList() { --inUse_; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<Object*>& operator*() { return *list_; }

private:
    std::vector<Object*>* list_;
    size_t& inUse_;
};
}  // namespace

void World::commit(Object* const* roots, size_t count) {
    // Everything becomes findable first, then the creation calls run in order:
    // a component may look for any object of the same build from its onCreate.
    ScratchList activatedList(scratch_, scratchInUse_);
    ScratchList stackList(scratch_, scratchInUse_);
    std::vector<Object*>& activated = *activatedList;
    std::vector<Object*>& stack = *stackList;
    for (size_t r = 0; r < count; ++r) {
        stack.push_back(roots[r]);
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            o->live_ = true;
            bool parentActive = !o->parent_ || o->parent_->activeInHierarchy_;
            o->activeInHierarchy_ = o->activeSelf_ && parentActive;
            if (o->activeInHierarchy_) activated.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
        }
    }
    // By index: a creation call may instantiate, and that commit borrows the next list.
    for (size_t i = 0; i < activated.size(); ++i) {
        Object* o = activated[i];
        if (objects_.contains(o) && o->activeInHierarchy_) deliverActivation(*o);
    }
}

Object& World::buildFresh(const Template& t) {
    ++buildDepth_;
    Object& root = create(t.name, nullptr);
    if (t.build) t.build(root);
    --buildDepth_;
    std::erase(uncommitted_, &root);
    return root;
}

Object& World::instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    Object& root = t.recycle ? takeCopy(t) : buildFresh(t);
    placeInstance(root, position, rotation, parent);
    return root;
}

void World::placeInstance(Object& root, Vec3 position, Quat rotation, Object* parent) {
    if (parent) root.setParent(parent, false);
    root.setPosition(position);
    root.setRotation(rotation);
    if (buildDepth_ == 0 && (!parent || parent->live_))
        commit(root);
    else if (!parent)
        uncommitted_.push_back(&root);
}

Object& World::instantiateLocal(const Template& t, Object* parent) {
    Object& o = instantiate(t, parent ? parent->position() : Vec3{}, parent ? parent->rotation() : Quat{}, parent);
    o.setLocalPosition({});
    o.setLocalRotation({});
    return o;
}

Object* World::instantiate(std::string_view resourcePath, Vec3 position, Quat rotation, Object* parent) {
    const Template* t = templates_.find(resourcePath);
    if (!t) {
        log::warn("no template at " + std::string(resourcePath));
        return nullptr;
    }
    return &instantiate(*t, position, rotation, parent);
}

Object& World::clone(const Object& original, Object* parent) {
    ++buildDepth_;
    struct Step {
        const Object* from;
        Object* to;
    };
    Object& root = create(original.name, nullptr);
    std::vector<Step> work{{&original, &root}};
    while (!work.empty()) {
        Step s = work.back();
        work.pop_back();
        s.to->tag = s.from->tag;
        s.to->layer = s.from->layer;
        s.to->activeSelf_ = s.from->activeSelf_;
        s.to->localPosition_ = s.from->localPosition_;
        s.to->localRotation_ = s.from->localRotation_;
        s.to->localScale_ = s.from->localScale_;
        for (const auto& c : s.from->components_) {
            if (c->destroyPending_) continue;
            if (auto copy = c->clone())
                s.to->attachComponent(std::move(copy));
            else
                log::warn("component of " + s.from->name + " cannot be copied; the clone goes without it");
        }
        for (Object* child : s.from->children_) work.push_back({child, &create(child->name, s.to)});
    }
    --buildDepth_;
    std::erase(uncommitted_, &root);
    root.activeSelf_ = original.activeSelf_;
    placeInstance(root, original.position(), original.rotation(), parent);
    return root;
}

void World::componentAttached(Component& c) {
    components_.push_back(&c);
    Object& o = *c.object_;
    if (recordingBuild_ > 0 && !o.live_) c.setBuilding(true);
    if (!o.live_ || !o.activeInHierarchy_) return;
    c.created_ = true;
    c.onCreate();
    if (c.enabled_ && o.activeInHierarchy_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.onEnable();
    }
    if (c.enabled_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

// --- activation ---

void World::activateTree(Object& o) {
    if (!o.activeSelf_ || o.activeInHierarchy_) return;
    if (o.parent_ && !o.parent_->activeInHierarchy_) return;
    o.activeInHierarchy_ = true;
    deliverActivation(o);
    // By index: a callback may add children, which then activate in turn.
    for (size_t i = 0; i < o.children_.size(); ++i) activateTree(*o.children_[i]);
}

void World::deliverActivation(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.activeInHierarchy_) return;  // a callback switched it off again
        Component& c = *o.components_[i];
        if (c.destroyPending_) continue;
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        if (c.enabled_ && !c.enableCalled_ && o.activeInHierarchy_) {
            c.enableCalled_ = true;
            c.onEnable();
        }
        if (c.enabled_ && !c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.emplace_back(&c);
        }
    }
}

void World::deactivateTree(Object& o) {
    if (!o.activeInHierarchy_) return;
    o.activeInHierarchy_ = false;
    deliverDeactivation(o);
    for (size_t i = 0; i < o.children_.size(); ++i) deactivateTree(*o.children_[i]);
}

void World::deliverDeactivation(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        scheduler_.stopAll(c);
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.onDisable();
        }
    }
}

// --- destroying ---

void World::destroy(Object& object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(&object), clock_.time() + delay});
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::keepAcrossScenes(Object& object) {
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    root->sceneHandle_ = kSurvivorScene;
}

void World::applyDestroys() {
    auto& delayed = delayedDestroys_;
    for (auto& d : delayed) {
        if (Object* o = d.object.get(); o && clock_.time() + 1e-9 >= d.due) {
            destroy(*o);
            d.object.reset();
        }
    }
    std::erase_if(delayed, [](const DelayedDestroy& d) { return !d.object; });

    // onDestroy may destroy more, so drain until nothing is left. Each queue and its drained twin trade
    // places, both keeping their room, so what a destroy queues meanwhile allocates nothing either.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*>& comps = componentDrain_;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            Object& o = *c->object_;
            if (!objects_.contains(&o)) continue;
            // A copy missing a component can no longer come back as new.
            if (o.templateCopy_) breakCopy(*o.templateCopy_);
            scheduler_.stopAll(*c);
            scheduler_.cancelInvokes(*c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            if (c->created_) c->onDestroy();
            std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
            componentsDirty_ = true;
            std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        comps.clear();
        std::vector<Object*>& objs = destroyDrain_;
        objs.swap(destroyQueue_);
        for (Object* o : objs)
            if (objects_.contains(o)) destroyNow(*o);
        objs.clear();
    }
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
}

void World::destroyNow(Object& o) {
    if (o.templateCopy_) {
        retire(o);
        return;
    }
    endLife(o);
    objects_.erase(&o);
}

void World::endLife(Object& o) {
    if (o.activeInHierarchy_) deactivateTree(o);
    // Children first, so nothing outlives its parent; each unlinks itself from the list as it goes.
    while (!o.children_.empty()) destroyNow(*o.children_.back());
    for (auto& c : o.components_) {
        scheduler_.stopAll(*c);
        scheduler_.cancelInvokes(*c);
        if (c->created_ && !c->destroyPending_) {
            c->destroyPending_ = true;
            c->onDestroy();
        }
        std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
        componentsDirty_ = true;
    }
    if (o.parent_)
        std::erase(o.parent_->children_, &o);
    else
        removeRoot(o);
    std::erase(uncommitted_, &o);
    std::erase(destroyQueue_, &o);
}

void World::unloadSceneObjects() {
    std::vector<Object*> roots = roots_;
    for (Object* r : roots)
        if (r->sceneHandle_ != kSurvivorScene && objects_.contains(r)) destroyNow(*r);
    // Kept copies belong to the scene that made them; the next one builds its own.
    releaseCopies();
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
    for (auto& s : systems_) s->sceneUnloaded(*this);
}

// --- finding ---

namespace {
// Depth first in sibling order. Recursion rather than a work list: hierarchies are shallow, and a
// search made every frame must not allocate.
template <class Pred>
Object* firstInSubtree(Object& o, Pred& pred) {
    if (pred(o)) return &o;
    for (Object* c : o.children())
        if (Object* found = firstInSubtree(*c, pred)) return found;
    return nullptr;
}

template <class Pred>
Object* firstInTree(const std::vector<Object*>& roots, Pred&& pred) {
    for (Object* r : roots)
        if (Object* found = firstInSubtree(*r, pred)) return found;
    return nullptr;
}
}  // namespace

Object* World::findWithTag(std::string_view tag) const {
    return firstInTree(roots_, [&](const Object& o) { return o.activeInHierarchy() && o.tag == tag; });
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    firstInTree(roots_, [&](Object& o) {
        if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
        return false;
    });
    return out;
}

Object* World::find(std::string_view name) const {
    return firstInTree(roots_, [&](const Object& o) { return o.activeInHierarchy() && o.name == name; });
}

Object* World::findByPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Object* r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r;
        if (Object* o = r->findChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

}  // namespace eng
