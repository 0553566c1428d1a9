#pragma once
// The app's trips to the background and back, inside the world: components that must act on them (note
// the moment, save) listen here, and the program forwards the platform's notices (or a script's
// `background` and `foreground` steps) to it.
//
//   if (auto* events = world().system<eng::AppEvents>())
//       handle_ = events->lifecycle().addListener([this](eng::AppEvent e) { ... });
//   ...  // and removeListener(handle_) when the component goes

#include "engine/core/world.hpp"
#include "engine/platform/app_lifecycle.hpp"

namespace eng {

class AppEvents : public System {
public:
    AppLifecycle& lifecycle() { return lifecycle_; }

private:
    AppLifecycle lifecycle_;
};

}  // namespace eng
