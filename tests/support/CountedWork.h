#pragma once

// Measures of work for tests that must pass however busy the machine is: the allocations that a piece of code makes,
// which no other process changes, and the processor time of this thread, which leaves out the time that other
// processes take from it, though not the slower memory that they may cause; so a test of time compares runs that meet
// the same memory.
//
// Include this header in one source file of a test binary only: it replaces the global allocator, or, under
// AddressSanitizer, hooks into the sanitizer's own.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <new>

#include "support/Sanitized.h"

namespace test {

struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

namespace counted {

// Since the start of the process, by every thread.
inline std::atomic<std::size_t> count = 0;
inline std::atomic<std::size_t> bytes = 0;

inline void note(std::size_t size) noexcept {
    count.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
}

inline Allocations made() noexcept {
    return {count.load(std::memory_order_relaxed), bytes.load(std::memory_order_relaxed)};
}

}  // namespace counted

/// The allocations that `work` makes, of any thread, while it runs.
template <class Work>
Allocations allocationsOf(Work&& work) {
    Allocations const before = counted::made();
    work();
    Allocations const after = counted::made();
    return {after.count - before.count, after.bytes - before.bytes};
}

/// The processor time that this thread has used.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace test

#if TEST_SANITIZED

// The sanitizer's runtime calls these on each allocation and release of its own allocator. Not every compiler ships the
// header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(void const volatile*, std::size_t),
                                                         void (*released)(void const volatile*));

namespace test::counted {

inline int const hooked = __sanitizer_install_malloc_and_free_hooks(
    [](void const volatile*, std::size_t bytes) { note(bytes); }, [](void const volatile*) {});

}  // namespace test::counted

#else

// Not inlined, or the compiler takes the `free` below for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* const memory = std::malloc(size + !size);
    if (!memory) throw std::bad_alloc();
    test::counted::note(size);
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

#endif
