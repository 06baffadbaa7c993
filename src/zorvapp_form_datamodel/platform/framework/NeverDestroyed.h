#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace kz::zero {

/// A static that no exit handler destroys, so that other statics may use it for as long as they live themselves.
template <class T>
class NeverDestroyed {
public:
    template <class... Arguments>
    explicit NeverDestroyed(Arguments&&... arguments)
        : m_object(*new (m_room) T(std::forward<Arguments>(arguments)...)) {}
    NeverDestroyed(NeverDestroyed const&) = delete;

    T& operator*() const noexcept { return m_object; }

private:
    alignas(T) std::byte m_room[sizeof(T)];
    T& m_object;
};

}  // namespace kz::zero
