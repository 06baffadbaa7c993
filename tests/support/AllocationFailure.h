#pragma once

// Lets memory run out at a chosen allocation. It replaces the program's allocator, so one source file of a test program
// includes it, and no other.

#include <cstdlib>
#include <new>
#include <optional>

namespace test {

/// While set, how many allocations may still succeed; every one after them fails.
inline std::optional<long> allocationsLeft;
inline long liveAllocations = 0;

/// Lets memory run out after that many allocations, until it goes out of scope, by an exception too.
struct Exhausted {
    explicit Exhausted(long allocations) { allocationsLeft = allocations; }
    Exhausted(Exhausted const&) = delete;
    ~Exhausted() { allocationsLeft.reset(); }
};

/// Whether `run` gets by with that many allocations. Running out is the one failure that it answers.
template <class Run>
bool getsBy(long allocations, Run const& run) {
    try {
        Exhausted const exhausted(allocations);
        run();
        return true;
    } catch (std::bad_alloc const&) {
        return false;
    }
}

}  // namespace test

// Not inlined, or the compiler takes the `free` below for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* const memory = test::allocationsLeft && --*test::allocationsLeft < 0 ? nullptr : std::malloc(size + !size);
    if (!memory) throw std::bad_alloc();
    ++test::liveAllocations;
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    test::liveAllocations -= memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
