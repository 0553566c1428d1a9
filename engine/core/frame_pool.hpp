#pragma once
// Recycles the memory of finished timed sequences. A coroutine's frame is allocated when it starts;
// sequences start all through a stage (every hit, every spawn), so frames of each size are kept on a
// free list and handed out again: after warm-up, starting a sequence does not touch the heap.

#include <cstddef>

namespace eng::frame_pool {

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

}  // namespace eng::frame_pool
