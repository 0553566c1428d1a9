/*
 * Plays one object's animation graph by turning elapsed time into events, state changes and a
 * pose. A step binds the graph if needed, enters the first state if that is still due, advances
 * the time, fires the clip events just passed, tries the transitions, updates the behaviours and
 * poses the object last. Event handlers and behaviours may call back into the animator at nearly
 * every one of these points, even to switch it off. The counter changes_ therefore goes up with
 * each restart, state change or skin swap, and running loops compare it with the value they
 * started from.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A clip far shorter than a frame would otherwise loop thousands of times in one step.
constexpr long kMaxLoopsPerStep = 64;

// Euler angles read back from a rotation come with y in [0, 360). The same rotation has a second form,
// (180 - x, y + 180, z + 180); a flat game turns about y rarely and flips about x often, so the form
// whose y is nearer 0 is the one content meant (a mirrored sprite is x 180, not y 180 with z 180).
Vec3 withLeastTurnAboutY(Vec3 e) {
    // For example (10, 200, 30) becomes (170, 20, 210), the same rotation with less turn about y.
    // The wrap brings negative results back into range, so x 190 gives -10 and then 350.
    if (e.y <= 90 || e.y >= 270) return e;
    auto wrap = [](float deg) { return deg - 360 * std::floor(deg / 360); };
    return {wrap(180 - e.x), wrap(e.y - 180), wrap(e.z + 180)};
}
}  // namespace

// Members not listed start from their defaults, so a copy is unbound. Its first bind() makes
// behaviours of its own, as each instance belongs to one animator.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other), graph(other.graph), updateMode(other.updateMode), overrides_(other.overrides_) {}

Animator& Animator::operator=(const Animator& other) {
    if (this == &other) return *this;
    Cloneable<Animator>::operator=(other);
    graph = other.graph;
    updateMode = other.updateMode;
    overrides_ = other.overrides_;
    // With bound_ left set, bind() would return early for an equal graph and leave the lists
    // cleared below empty. Clearing them, rather than replacing them, keeps their room.
    bound_ = nullptr;
    values_.clear();
    clips_.clear();
    behaviours_.clear();
    behaviourRanges_.clear();
    for (EventHandler& h : handlers_) h.owner.reset();  // their places are taken over, not freed
    warned_.clear();
    sprite_.reset();
    euler_ = {};
    eulerKnown_ = false;
    current_ = -1;
    time_ = 0;
    entered_ = false;
    fresh_ = true;
    ++changes_;
    registered_ = false;
    return *this;
}

// --- lifecycle ---

void Animator::onCreate() { sprite_ = gameObject().get<SpriteRenderer>(); }

void Animator::onEnable() {
    if (auto* system = world().system<AnimationSystem>()) {
        system->add(*this);
        registered_ = true;
    } else if (firstTime("no system")) {
        log::warn("animator on " + gameObject().name + " has no AnimationSystem in its world; it stands still");
    }
}

void Animator::onDisable() {
    if (registered_)
        if (auto* system = world().system<AnimationSystem>()) system->remove(*this);
    // Unlike startOver(), switching off makes no onStateExit calls: restart() only clears
    // entered_. It also counts as a change, which stops an event or behaviour loop that is still
    // running.
    registered_ = false;
    restart();
}

void Animator::prepare() {
    constexpr size_t kHandlerPlaces = 8;  // an enemy registers five
    constexpr size_t kNameRoom = 32;      // the longest event name is 20 letters
    while (handlers_.size() < kHandlerPlaces) handlers_.push_back({});
    for (EventHandler& h : handlers_) h.method.reserve(kNameRoom);
    // Bound and let go again: the room stays, the animator still starts at its first step.
    if (bound_ || !bind()) return;
    // With bound_ empty, the next bind() runs in full and makes the behaviours anew, filling lists
    // that already have their room.
    bound_ = nullptr;
    current_ = -1;
}

bool Animator::bind() {
    // The graph is a public field, so a new one is noticed here, at the next step, parameter
    // access or play(). Binding it drops the old behaviours and parameter values and begins at its
    // first state.
    if (bound_ && bound_ == graph.get()) return true;
    if (!graph) {
        if (firstTime("no graph")) log::warn("animator on " + gameObject().name + " has no animation graph");
        return false;
    }
    bound_ = graph.get();
    behaviours_.clear();
    behaviourRanges_.assign(bound_->states.size(), {});
    for (size_t s = 0; s < bound_->states.size(); ++s) {
        // All states share one flat behaviour list, and the start is noted before the state's own
        // are added. States with 0, 2 and 1 behaviours get the ranges {0, 0}, {0, 2} and {2, 1}.
        behaviourRanges_[s] = {behaviours_.size(), bound_->states[s].behaviours.size()};
        for (const BehaviourFactory& make : bound_->states[s].behaviours) behaviours_.push_back(make());
    }
    resolveClips();
    restart();
    return true;
}

// Makes no exit calls itself. A caller that wants them must run exitCurrent() first, because
// entered_ is cleared here. A graph without states leaves current_ at -1, and step() then does
// nothing.
void Animator::restart() {
    if (!bound_) return;
    values_.resize(bound_->parameters.size());
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = bound_->parameters[i].initial;
    current_ = bound_->states.empty() ? -1 : 0;
    time_ = 0;
    fresh_ = true;
    entered_ = false;  // the first state is entered at the first step, when the object's components all exist
    ++changes_;
}

bool Animator::firstTime(std::string_view key) {
    // Asking also records the key, so callers test for the problem first and ask second.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
    warned_.emplace_back(key);
    return true;
}

// --- parameters ---

int Animator::parameter(std::string_view name) {
    // Binding resets all values, so it has to come before the write. A trigger set before the
    // first step then survives, since that step finds the graph already bound.
    if (!bind()) return -1;
    int index = bound_->parameterIndex(name);
    if (index < 0 && firstTime(name))
        log::warn("animator on " + gameObject().name + " has no parameter " + std::string(name));
    return index;
}

void Animator::setTrigger(std::string_view name) {
    // Triggers, bools and floats share one list of floats, and the parameter's type is not checked
    // here.
    if (int i = parameter(name); i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    if (int i = parameter(name); i >= 0) values_[i] = 0;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = parameter(name); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) {
    int i = parameter(name);
    return i >= 0 && values_[i] != 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (int i = parameter(name); i >= 0) values_[i] = value;
}

float Animator::getFloat(std::string_view name) {
    int i = parameter(name);
    return i >= 0 ? values_[i] : 0.0f;
}

// --- states ---

void Animator::play(std::string_view stateName) {
    if (!bind()) return;
    int s = bound_->stateIndex(stateName);
    if (s < 0) {
        if (firstTime(stateName))
            log::warn("animator on " + gameObject().name + " has no state " + std::string(stateName));
        return;
    }
    // No conditions are tested and no triggers are used up. Naming the state already playing
    // leaves it and enters it again from time 0.
    changeState(s);
}

void Animator::startOver() {
    if (!bind()) return;
    exitCurrent();
    restart();
}

std::string_view Animator::currentStateName() const {
    if (!bound_ || current_ < 0) return {};
    return bound_->states[current_].name;
}

float Animator::normalizedTime() const {
    if (!bound_ || current_ < 0) return 0;
    // The time is not wrapped or clamped: 3 seconds in a 1.2 second clip give 2.5, and a clip that
    // does not loop goes on past 1.
    return static_cast<float>(time_ / lengthOf(current_));
}

const AnimationClip* Animator::clipOf(int state) const {
    return state >= 0 && static_cast<size_t>(state) < clips_.size() ? clips_[state] : nullptr;
}

float Animator::lengthOf(int state) const {
    const AnimationClip* clip = clipOf(state);
    // A state without a clip counts as one second long, so an exit time of 1 leaves it after a
    // second.
    return clip ? clip->length : 1.0f;
}

void Animator::changeState(int state) {
    const unsigned before = changes_;
    exitCurrent();
    if (changes_ != before) return;  // a leaving behaviour already chose where to go
    current_ = state;
    time_ = 0;
    fresh_ = true;
    // Counted before the enter calls, so enterCurrent() starts from the new value and notices only
    // changes made by the behaviours themselves.
    ++changes_;
    enterCurrent();
}

void Animator::enterCurrent() {
    // Set before the calls, so a behaviour that plays another state from onStateEnter still gets
    // this state's exit calls.
    entered_ = true;
    const unsigned before = changes_;
    const BehaviourRange r = behaviourRanges_[current_];
    for (size_t i = r.first; i < r.first + r.count && changes_ == before; ++i) behaviours_[i]->onStateEnter(*this);
}

void Animator::exitCurrent() {
    if (!entered_ || current_ < 0) return;
    // Cleared before the calls, so a behaviour that calls play() from onStateExit does not set off
    // the same exit calls again. The loop does not stop on a change: the other behaviours of the
    // state being left are still told.
    entered_ = false;
    const BehaviourRange r = behaviourRanges_[current_];
    for (size_t i = r.first; i < r.first + r.count; ++i) behaviours_[i]->onStateExit(*this);
}

void Animator::callUpdate() {
    const unsigned before = changes_;
    const BehaviourRange r = behaviourRanges_[current_];
    for (size_t i = r.first; i < r.first + r.count && changes_ == before; ++i) behaviours_[i]->onStateUpdate(*this);
}

// --- skins ---

void Animator::resolveClips() {
    // The list holds plain pointers into the graph or the override set, so it must be filled again
    // whenever either changes.
    clips_.resize(bound_->states.size());
    for (size_t s = 0; s < clips_.size(); ++s) {
        const AnimationClip* own = bound_->states[s].clip.get();
        clips_[s] = overrides_ ? overrides_->resolve(own) : own;
    }
}

void Animator::setOverrides(std::shared_ptr<const AnimationOverrides> overrides) {
    if (overrides == overrides_) return;
    overrides_ = std::move(overrides);
    if (!bound_ || current_ < 0) return;  // resolved when the graph is bound
    const double normalized = time_ / lengthOf(current_);
    resolveClips();
    // The new clip continues at the same point of its own length.
    time_ = normalized * lengthOf(current_);
    // An event loop still walking the old clip stops after the handler that swapped the skin.
    ++changes_;
}

// --- events ---

void Animator::registerEvent(std::string_view method, const Component& owner, std::function<void()> fn) {
    // The place of a handler whose owner is gone is taken over, so a recycled enemy registering its
    // events again allocates nothing and the list never grows past what is alive at once.
    for (EventHandler& h : handlers_) {
        // An empty owner marks a free place, both for those prepare() set aside and for those
        // whose owner has gone. Names are not compared, so registering the same event twice for a
        // living owner calls both functions.
        if (h.owner) continue;
        h.method.assign(method);
        h.owner = Ref<const Component>(&owner);
        h.fn = std::move(fn);
        return;
    }
    handlers_.push_back({std::string(method), Ref<const Component>(&owner), std::move(fn)});
}

void Animator::fire(const std::string& method) {
    bool received = false;
    // By index: a handler may register another, and a deque keeps the ones already there in place.
    for (size_t i = 0; i < handlers_.size(); ++i) {
        EventHandler& h = handlers_[i];
        // The owner is checked right before its call, so one that went away during an earlier
        // handler is passed over.
        if (h.method != method || !h.owner) continue;
        received = true;
        h.fn();
    }
    if (!received && firstTime(method))
        log::warn("animation event " + method + " on " + gameObject().name + " has no receiver");
}

void Animator::fireEvents(double from, double to, bool includeFrom) {
    const AnimationClip* clip = clipOf(current_);
    if (!clip || clip->events.empty()) return;
    const unsigned before = changes_;
    // The start is normally left out and the end included, so an event lying exactly on the border
    // between two steps fires once. Only a state's first step includes its start, for events at
    // time 0.
    auto due = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    const double length = clip->length;
    long firstLoop = 0, lastLoop = 0;
    if (clip->loop) {
        // With a length of 0.5, an event at 0.1 and a step from 0.4 to 1.2, loops 0 to 2 are
        // walked. The event falls at 0.1, 0.6 and 1.1, and the last two are due.
        firstLoop = static_cast<long>(std::floor(from / length));
        lastLoop = std::min(static_cast<long>(std::floor(to / length)), firstLoop + kMaxLoopsPerStep);
    }
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        const double start = static_cast<double>(loop) * length;
        for (const AnimationEvent& e : clip->events) {
            if (!due(start + e.time)) continue;
            fire(e.method);
            // The handler moved the animator on (or switched it off): the rest belongs to a pass not played.
            if (changes_ != before || !isActiveAndEnabled()) return;
        }
    }
}

// --- transitions ---

bool Animator::exitTimeReached(const AnimationTransition& t, double fromNorm, double toNorm) const {
    if (!t.hasExitTime) return true;
    const AnimationClip* clip = clipOf(current_);
    if (clip && clip->loop && t.exitTime < 1)  // each loop passes the exit time once
        return std::floor(fromNorm - t.exitTime) < std::floor(toNorm - t.exitTime);
    // Once reached this stays true, so a transition held back by its conditions can still be taken
    // in a later step.
    return toNorm >= t.exitTime;
}

bool Animator::conditionsHold(const AnimationTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const float v = values_[c.parameter];
        switch (c.test) {
            case TransitionCondition::Test::IsSet: if (v == 0) return false; break;
            case TransitionCondition::Test::IsNotSet: if (v != 0) return false; break;
            // Both comparisons are strict: a value equal to the threshold passes neither. Written
            // as negations, they also fail for NaN.
            case TransitionCondition::Test::Greater: if (!(v > c.threshold)) return false; break;
            case TransitionCondition::Test::Less: if (!(v < c.threshold)) return false; break;
        }
    }
    return true;
}

bool Animator::takeTransition(double fromNorm, double toNorm) {
    for (const AnimationTransition& t : bound_->transitions) {
        // List order decides: the first transition that fits is taken and the search ends, so
        // there is at most one per step.
        if (t.from == AnimationTransition::kAnyState ? t.to == current_ : t.from != current_) continue;
        if (!exitTimeReached(t, fromNorm, toNorm) || !conditionsHold(t)) continue;
        // Only the transition taken uses up its triggers. They are cleared before the state
        // changes, so one set again by a behaviour during the change stays set.
        for (const TransitionCondition& c : t.conditions)
            if (bound_->parameters[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
        changeState(t.to);
        return true;
    }
    return false;
}

// --- the step ---

void Animator::step(float dt, float colorKeyStrength) {
    colorKeyStrength_ = colorKeyStrength;
    if (!bind() || current_ < 0) return;
    // Covers the first state after a bind or restart; other states are entered by changeState().
    if (!entered_) enterCurrent();
    if (!isActiveAndEnabled()) return;

    // Noted after the enter calls, so a state chosen by one of them can still take a transition in
    // this step.
    const unsigned before = changes_;
    const double from = time_;
    const bool includeFrom = fresh_;
    time_ += dt;
    // Cleared before the events fire, so a handler that starts a new state can set it again and
    // have that state's own start events fire next step.
    fresh_ = false;
    fireEvents(from, time_, includeFrom);
    if (!isActiveAndEnabled()) return;

    // After a change by an event handler, the times noted above no longer fit what is playing, so
    // transitions wait for the next step.
    if (changes_ == before) {
        const double length = lengthOf(current_);
        // A state just begun counts its very start as passed this step.
        const double fromNorm = includeFrom ? from / length - 1e-9 : from / length;
        // For a looping clip with exit time 0, the small shift makes the first floor -1 instead of
        // 0, so the start itself counts as passed.
        takeTransition(fromNorm, time_ / length);
    }
    if (!isActiveAndEnabled()) return;
    // Runs for whichever state is current by now, so one entered in this step gets its first
    // update and its pose in the same frame.
    callUpdate();
    if (isActiveAndEnabled()) applyPose();
}

// --- the pose ---

void Animator::applyPose() {
    const AnimationClip* clip = clipOf(current_);
    if (!clip) return;
    const float t = clip->localTime(time_);
    Object& o = gameObject();

    // Starting from the object's present values lets a clip with only a positionY track leave x
    // and z alone.
    Vec3 position = o.localPosition(), scale = o.localScale();
    bool moved = false, scaled = false, rotated = false, tinted = false;
    Color tint;
    SpriteRenderer* sprite = nullptr;
    auto findSprite = [&] {
        // Looks again while the reference is empty, so a renderer added after onCreate() is still
        // found.
        if (!sprite_) sprite_ = o.get<SpriteRenderer>();
        sprite = sprite_.get();
        if (!sprite && firstTime("no sprite"))
            log::warn("animation clip " + clip->name + " on " + o.name + " needs a SpriteRenderer on the object");
    };
    auto startTint = [&] {
        // The present colour is read only once per pose. Reading it again for the next channel
        // would overwrite the channel already set.
        if (tinted) return;
        findSprite();
        if (sprite) tint = sprite->color;
        tinted = true;
    };
    // At strength 0.5 a key of 0.4 becomes 1 - 0.6 * 0.5 = 0.7, while a key of 1 stays 1 at any
    // strength.
    auto softened = [this](float v) { return 1.0f - (1.0f - v) * colorKeyStrength_; };
    auto rotation = [&]() -> Vec3& {
        // The comparison is made only for the first rotation track of a pose. By the second,
        // euler_ already holds a new angle the object has not been given, and reading the object
        // again would lose it.
        if (!rotated && (!eulerKnown_ || Quat::euler(euler_) != o.localRotation())) {
            // Someone else turned the object: continue from there.
            euler_ = withLeastTurnAboutY(o.localEulerAngles());
            eulerKnown_ = true;
        }
        rotated = true;
        return euler_;
    };
    for (const FloatTrack& track : clip->tracks) {
        const float v = track.sample(t);
        switch (track.channel) {
            case Channel::PositionX: position.x = v; moved = true; break;
            case Channel::PositionY: position.y = v; moved = true; break;
            case Channel::PositionZ: position.z = v; moved = true; break;
            case Channel::RotationX: rotation().x = v; break;
            case Channel::RotationZ: rotation().z = v; break;
            case Channel::ScaleX: scale.x = v; scaled = true; break;
            case Channel::ScaleY: scale.y = v; scaled = true; break;
            case Channel::ScaleZ: scale.z = v; scaled = true; break;
            case Channel::ColorR: startTint(); tint.r = softened(v); break;
            case Channel::ColorG: startTint(); tint.g = softened(v); break;
            case Channel::ColorB: startTint(); tint.b = softened(v); break;
            case Channel::ColorA: startTint(); tint.a = v; break;
            case Channel::Dissolve:
                findSprite();
                if (sprite) sprite->dissolve = v;
                break;
        }
    }
    if (moved) o.setLocalPosition(position);
    if (scaled) o.setLocalScale(scale);
    if (rotated) o.setLocalEulerAngles(euler_);

    if (tinted && sprite) sprite->color = tint;
    // Without an image to show, the renderer keeps the sprite it has; an unchanged name is not
    // assigned again.
    if (const std::string* image = clip->sprite.sample(t)) {
        if (!sprite) findSprite();
        if (sprite && sprite->sprite != *image) sprite->sprite = *image;
    }
}

}  // namespace eng
