#pragma once

namespace test {

/// Whether this build runs under AddressSanitizer, which takes many times the stack and the time of each step, so that
/// the tests of depth and of scaling use smaller sizes. g++ says so by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif
#else
inline constexpr bool sanitized = false;
#endif

}  // namespace test
