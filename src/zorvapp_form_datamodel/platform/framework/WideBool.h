#pragma once

namespace kz::zero {

/// A `bool` as wide as an `int`, which the libraries' exported functions take wherever they would take a `bool`. A
/// program and the libraries may be built by different compilers, and these do not agree on an argument narrower than
/// an `int`: g++ leaves the bits above it undefined, where clang++ reads them as extended. It converts to and from
/// `bool` by itself, so that a caller passes a plain `bool`.
class WideBool {
public:
    constexpr WideBool(bool value) noexcept : m_value(value) {}
    constexpr operator bool() const noexcept { return m_value != 0; }

private:
    int m_value;
};

}  // namespace kz::zero
