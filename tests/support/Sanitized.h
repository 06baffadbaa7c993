#pragma once

/// Whether this build runs under AddressSanitizer, which takes many times the stack and the time of each step, so that
/// the tests of depth and of scaling use smaller sizes. g++ says so by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_SANITIZED 1
#endif
#endif
#ifndef TEST_SANITIZED
#define TEST_SANITIZED 0
#endif

namespace test {

inline constexpr bool sanitized = TEST_SANITIZED;

}  // namespace test
