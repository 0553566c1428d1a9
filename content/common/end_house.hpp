#pragma once
// The house that ends a stage: it waits ahead of the camera, glows softly at its door, and when the
// character flies in it swells and is gone.

namespace eng {
struct Template;
}

namespace content {

const eng::Template& endHouse();

}  // namespace content
