#pragma once

#include <cstddef>

/// Frees a block of the C heap.
void bqFree(void* block) noexcept;

namespace tesk {

/// The base of the descriptions that libraries hand to the host. They live on the C heap, zero-filled, so that the
/// host can free them whichever allocator the library itself uses.
class ZeroAllocated {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept { bqFree(block); }

    ZeroAllocated(ZeroAllocated const&) = delete;
    ZeroAllocated& operator=(ZeroAllocated const&) = delete;

protected:
    ZeroAllocated() = default;
    ~ZeroAllocated() = default;
};

}  // namespace tesk
