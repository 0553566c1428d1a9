#pragma once
// Scene changes wait for the saves: the transitions save just before they switch, and the next scene
// reads what they wrote (and a phone may kill the app during the new scene's heavy first frames).

#include "engine/core/storage.hpp"
#include "engine/core/world.hpp"

namespace eng {

class StorageSystem : public System {
public:
    explicit StorageSystem(Storage& storage) : storage_(storage) {}
    void sceneUnloaded(World&) override { storage_.drain(); }

private:
    Storage& storage_;
};

}  // namespace eng
