#pragma once
// Recycles the memory of finished timed sequences. A coroutine's frame is allocated when it starts;
// sequences start all through a stage (every hit, every spawn), so frames of each size are kept on a
// free list and handed out again: after warm-up, starting a sequence does not touch the heap.

#include <cstddef>

namespace eng::frame_pool {

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
// Tops every size up to `bytes` to at least `count` free frames, so that the most sequences a stage
// runs at once are there before it starts. Frames handed back stay, so calling it again adds nothing.
void keepReady(std::size_t count, std::size_t bytes);

}  // namespace eng::frame_pool
