#pragma once
// Components that reset their per-use state when the pool hands their object out.

namespace game {

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn() = 0;
};

}  // namespace game
