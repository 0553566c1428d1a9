#pragma once
// A list of listeners that controls call (a click, a new slider value). Listeners are added, removed and
// cleared at run time; each addition returns an id for its removal.
//
// While the list is being called: a listener removed (or cleared) is not called any more in that round,
// so a handler that detaches the others stops them at once; a listener added is first called next time.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

using ListenerId = uint32_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() : state_(std::make_shared<State>()) {}
    // A copied control starts with no listeners: they belong to whoever added them to the original.
    UiEvent(const UiEvent&) : UiEvent() {}
    // An assigned control (a recycled copy) is left with no listeners either: whoever added them adds
    // them again when the copy comes back.
    UiEvent& operator=(const UiEvent&) {
        removeAllListeners();
        return *this;
    }

    ListenerId addListener(Listener fn) {
        if (!fn) return 0;
        ListenerId id = state_->nextId++;
        state_->entries.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }

    // False if no such listener (already removed, or never added here).
    bool removeListener(ListenerId id) {
        if (id == 0) return false;
        for (auto& e : state_->entries) {
            if (e.id != id) continue;
            e.id = 0;
            if (state_->depth == 0) state_->compact();
            return true;
        }
        return false;
    }

    void removeAllListeners() {
        for (auto& e : state_->entries) e.id = 0;
        if (state_->depth == 0) state_->compact();
    }

    size_t listenerCount() const {
        size_t n = 0;
        for (const auto& e : state_->entries) n += e.id != 0;
        return n;
    }

    void invoke(Args... args) {
        // Held for the whole call: a listener may destroy the control that owns this list (a button that
        // loads another scene), and the remaining listeners must still be looked at safely.
        const std::shared_ptr<State> state = state_;
        ++state->depth;
        const size_t count = state->entries.size();
        for (size_t i = 0; i < count && !state->orphaned(); ++i) {
            if (state->entries[i].id == 0) continue;
            // Held, not copied: the listener may add to the list, which can move the entries while it runs;
            // sharing the function keeps it alive without allocating on every call.
            const std::shared_ptr<Listener> fn = state->entries[i].fn;
            (*fn)(args...);
        }
        if (--state->depth == 0) state->compact();
    }

    ~UiEvent() {
        // Listeners of a destroyed control are not called any more, even in a call under way.
        for (auto& e : state_->entries) e.id = 0;
        state_->owned = false;
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    struct State {
        std::vector<Entry> entries;
        ListenerId nextId = 1;
        int depth = 0;
        bool owned = true;
        bool orphaned() const { return !owned; }
        void compact() {
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace eng
