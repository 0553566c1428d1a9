/*
 * Switches a component on and off and hands its sequences and delayed calls to the world's
 * scheduler. On a live, active object, switching on runs whichever of onCreate and onEnable are
 * still owed, in that order, then queues the component for its start.
 */
#include "engine/core/component.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace eng {

World& Component::world() const { return object_->world(); }

const Clock& Component::time() const { return object_->world().clock(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && object_->live_ && !destroyPending_;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without a live, active object only the switch is stored; no hook runs here.
    if (!object_ || !object_->live_ || !object_->activeInHierarchy()) return;
    if (on) {
        if (!created_) {
            // The flag goes up before the hook, so a nested setEnabled() cannot run onCreate
            // twice.
            created_ = true;
            onCreate();
        }
        if (!enableCalled_) {
            enableCalled_ = true;
            onEnable();
        }
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            world().pendingStarts_.emplace_back(this);
        }
    } else if (enableCalled_) {
        // onDisable only answers an onEnable that was delivered.
        enableCalled_ = false;
        onDisable();
    }
}

SequenceId Component::startSequence(Sequence sequence) {
    if (!object_ || !object_->activeInHierarchy() || !object_->live_) return 0;
    return world().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) { world().scheduler().stop(id); }

void Component::stopAllSequences() { world().scheduler().stopAll(*this); }

void Component::invoke(float seconds, std::function<void()> fn) { world().scheduler().invoke(*this, seconds, std::move(fn)); }

void Component::cancelInvokes() { world().scheduler().cancelInvokes(*this); }

}  // namespace eng
