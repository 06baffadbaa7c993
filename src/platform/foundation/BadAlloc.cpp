/*
 * Builds the out-of-memory exception as a boost clone_impl, so that it can be copied and thrown
 * again through its base, as carrying it to another thread requires.
 */
#include "platform/foundation/BadAlloc.h"

namespace foundation::core::except {

using detail::bad_alloc_impl;

boost::exception_detail::clone_base const* bad_alloc_impl::internal::clone() const { return new internal(*this); }

void bad_alloc_impl::internal::rethrow() const { throw *this; }

char const* bad_alloc_impl::internal::what() const noexcept { return "Out of memory."; }

boost::exception_detail::clone_impl<bad_alloc_impl> bad_alloc() {
    return boost::exception_detail::clone_impl<bad_alloc_impl>(bad_alloc_impl());
}

}  // namespace foundation::core::except
