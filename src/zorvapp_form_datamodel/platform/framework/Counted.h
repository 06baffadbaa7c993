#pragma once

#include <cstdint>

namespace kz::zero {

/// The reference count of models and elements. It is a plain integer, since a model serves one thread at a time.
///
/// An object starts with one reference, which its maker holds, so a handle that passes by during construction cannot
/// delete it.
class Counted {
public:
    /// The count of an object that is being deleted: references that come and go meanwhile are not counted.
    static constexpr std::uint32_t REFCOUNT_DELETING = 0x8000'0000;

    Counted(Counted const&) = delete;
    Counted& operator=(Counted const&) = delete;
    virtual ~Counted();

    void addRef() noexcept {
        if (m_references < REFCOUNT_DELETING) ++m_references;
    }

    void removeRef() noexcept {
        if (m_references < REFCOUNT_DELETING && --m_references == 0) deleteThis();
    }

    std::uint32_t referenceCount() const noexcept { return m_references; }

    /// Ends the counting: the object lives until the process ends, and any thread may hold handles of it.
    void pin() noexcept { m_references = REFCOUNT_DELETING + 1; }

protected:
    Counted() = default;

private:
    friend void intrusive_ptr_add_ref(Counted* object) noexcept { object->addRef(); }
    friend void intrusive_ptr_release(Counted* object) noexcept { object->removeRef(); }

    void deleteThis() noexcept;

    std::uint32_t m_references = 1;
};

}  // namespace kz::zero
