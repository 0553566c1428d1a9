#pragma once
// Non-owning links between objects and components that read as gone once the target is destroyed.
//
// A recycled template copy (see World::instantiate) comes back at the same address as a new object.
// Each comeback is a new life of its token, and a link made during an earlier life reads as gone, so a
// missile chasing a destroyed enemy never follows it into its next life. Links made while the template
// itself is being built (a group's link to its own child) belong to the recipe and hold in every life.

#include <cstdint>
#include <memory>

namespace eng {

struct LifeToken {
    bool alive = true;
    bool building = false;  // the target is inside a template build: links made now hold in every life
    uint32_t life = 0;
};

// Base of everything a link may point at. The token outlives the target so a link can ask.
class Tracked {
public:
    Tracked() : token_(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) : token_(std::make_shared<LifeToken>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { token_->alive = false; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool isAlive() const { return token_->alive; }

protected:
    void markGone() { token_->alive = false; }

private:
    friend class World;
    void setBuilding(bool on) { token_->building = on; }
    void beginLife() {
        token_->alive = true;
        ++token_->life;
    }
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (!target) return;
        token_ = target->lifeToken();
        life_ = token_->building ? kEveryLife : token_->life;
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->alive && (life_ == kEveryLife || life_ == token_->life) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    static constexpr uint32_t kEveryLife = UINT32_MAX;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
    uint32_t life_ = 0;
};

}  // namespace eng
